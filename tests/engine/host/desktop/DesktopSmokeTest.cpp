#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelFormat.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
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

// A camera over a teal background and one orange block left of centre: a picture that made
// it through is not one flat colour.
void setupTestGame(engine::World& world) {
  world.scenes().registerScene("Smoke", 0, [](engine::World& w, engine::Scene& scene) {
    w.createNode("saver", nullptr, &scene).addComponent<SaveOnQuit>();
    auto& camera = w.createNode("camera", nullptr, &scene).addComponent<engine::Camera>();
    camera.backgroundColor = engine::render::Color::hex(0x1F7A80);
    w.createNode("block", nullptr, &scene).addComponent<engine::SpriteRenderer>().setShape(
        [](engine::render::DrawList& list, engine::render::Color) {
          list.fillRect({-6, -3, 5, 6}, engine::render::Color::hex(0xF09010));
        });
  });
}

// Decodes a PNG into straight-alpha RGBA bytes; empty when it cannot.
std::vector<std::uint32_t> readPng(const fs::path& file, int& width, int& height) {
  int channels = 0;
  stbi_uc* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!data) return {};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  std::memcpy(pixels.data(), data, pixels.size() * 4);
  stbi_image_free(data);
  return pixels;
}

std::vector<std::string> linesOf(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using DesktopSmokeTest = desktop_test::VirtualDisplayTest;

TEST_F(DesktopSmokeTest, DrawsTheWorldRunsSilentWithOneWarningAndSavesOnQuit) {
  if (runsInChild()) return;
  const fs::path trace = path("trace.jsonl");
  const fs::path data = path("data");
  const fs::path shot = path("shot.png");
  std::ostringstream errors;
  engine::DesktopHost host(setupTestGame, errors);
  const int code = host.run({"--frames", "12", "--data-dir", data.string(), "--trace", trace.string(),
                             "--screenshot", "0.1:" + shot.string()});
  ASSERT_EQ(code, engine::DesktopHost::kSuccess) << errors.str();

  int width = 0, height = 0;
  const std::vector<std::uint32_t> pixels = readPng(shot, width, height);
  ASSERT_FALSE(pixels.empty()) << shot;
  // The picture is the window's screen (capped at full HD), and the world is in it.
  EXPECT_GE(width, 320);
  EXPECT_GE(height, 180);
  const std::set<std::uint32_t> colours(pixels.begin(), pixels.end());
  EXPECT_GE(colours.size(), 2u) << "a blank screenshot";
  const std::uint32_t teal = engine::render::pixel::pack(0x1F, 0x7A, 0x80, 0xFF);
  const std::uint32_t orange = engine::render::pixel::pack(0xF0, 0x90, 0x10, 0xFF);
  EXPECT_EQ(pixels[static_cast<std::size_t>(height / 2) * width + width * 3 / 10], orange);
  EXPECT_EQ(pixels[static_cast<std::size_t>(height / 2) * width + width * 7 / 10], teal);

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

// A player's launches draw their chances anew, and the trace says the seed so that a run can
// be replayed with --seed.
TEST_F(DesktopSmokeTest, EachLaunchDrawsAFreshSeedThatTheTraceNames) {
  if (runsInChild()) return;
  auto seedOf = [this](const std::vector<std::string>& extra, const std::string& name) -> std::string {
    const fs::path trace = path(name);
    std::vector<std::string> args{"--frames", "2", "--data-dir", path("data").string(), "--trace", trace.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream errors;
    // Three windows in a row on one virtual display: on a loaded machine the display now and
    // then refuses a new connection at once, so a launch that finds no display is tried again.
    int code = engine::DesktopHost(setupTestGame, errors).run(args);
    for (int retry = 0; retry < 3 && code == engine::DesktopHost::kNoDisplay; ++retry)
      code = engine::DesktopHost(setupTestGame, errors).run(args);
    EXPECT_EQ(code, engine::DesktopHost::kSuccess) << errors.str();
    const std::string key = "\"ev\":\"host\",\"seed\":";
    for (const std::string& line : linesOf(trace))
      if (const std::size_t at = line.find(key); at != std::string::npos)
        return line.substr(at + key.size(), line.find(',', at + key.size()) - at - key.size());
    return "none";
  };
  const std::string first = seedOf({}, "first.jsonl");
  const std::string second = seedOf({}, "second.jsonl");
  EXPECT_NE(first, "none");
  EXPECT_NE(first, second);
  EXPECT_EQ(seedOf({"--seed", first}, "replay.jsonl"), first);
}

}  // namespace
