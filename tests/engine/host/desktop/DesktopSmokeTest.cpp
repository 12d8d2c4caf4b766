#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/DeviceInfo.h"
#include "engine/core/World.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/render/Framebuffer.h"
#include "engine/store/KeyValueStore.h"
#include "VirtualDisplayTest.h"

namespace {

namespace fs = std::filesystem;

// Saves when the application quits, as the game's records do.
class SaveOnQuit : public engine::Component {
  CP_COMPONENT(SaveOnQuit)
  void onApplicationQuit() override {
    world().service<engine::KeyValueStore>().set("frames", std::to_string(world().time().frameCount));
  }
};

void setupTestGame(engine::World& world) {
  world.scenes().registerScene("Smoke", 0, [](engine::World& w, engine::Scene& scene) {
    w.createNode("saver", nullptr, &scene).addComponent<SaveOnQuit>();
  });
}

// Two halves of different colours, so a picture that made it through is not one flat colour.
void drawHalves(engine::World& world, engine::render::Framebuffer& frame) {
  const engine::DeviceInfo& device = world.service<engine::DeviceInfo>();
  // The game lays out for the screen the device reports: the frame must be that size.
  EXPECT_EQ(frame.width(), device.screenWidth);
  EXPECT_EQ(frame.height(), device.screenHeight);
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) frame.row(y)[x] = x < frame.width() / 2 ? 0xFF2080E0u : 0xFF40C060u;
}

std::vector<std::string> linesOf(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using DesktopSmokeTest = desktop_test::VirtualDisplayTest;

TEST_F(DesktopSmokeTest, OpensTheWindowDrawsRunsSilentWithOneWarningAndSavesOnQuit) {
  if (needsVirtualDisplay()) return;
  const fs::path trace = path("trace.jsonl");
  const fs::path data = path("data");
  std::ostringstream errors;
  engine::DesktopHost host(setupTestGame, drawHalves, errors);
  const int code = host.run({"--frames", "12", "--data-dir", data.string(), "--trace", trace.string()});
  ASSERT_EQ(code, engine::DesktopHost::kSuccess) << errors.str();

  // The quit reached the game, which saved.
  std::ifstream prefs(data / "prefs.json");
  std::stringstream saved;
  saved << prefs.rdbuf();
  EXPECT_NE(saved.str().find("\"frames\""), std::string::npos) << saved.str();

  std::vector<std::string> warnings;
  bool quit = false;
  for (const std::string& line : linesOf(trace)) {
    if (line.find("\"level\":\"warning\"") != std::string::npos) warnings.push_back(line);
    if (line.find("\"ev\":\"app\",\"event\":\"quit\"") != std::string::npos) quit = true;
  }
  EXPECT_TRUE(quit);
  ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
  EXPECT_NE(warnings[0].find("sound"), std::string::npos) << warnings[0];
}

}  // namespace
