#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFolderTest.h"

#include "engine/core/Application.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/host/headless/HeadlessHost.h"
#include "engine/host/headless/HeadlessProbes.h"
#include "engine/store/KeyValueStore.h"

namespace headless_test {

using Lines = std::vector<std::string>;

// The trace lines of one event name, in order.
inline Lines eventsOf(const Lines& trace, const std::string& ev) {
  Lines out;
  for (const std::string& line : trace)
    if (line.find("\"ev\":\"" + ev + "\"") != std::string::npos) out.push_back(line);
  return out;
}

// Counts presses of the game's one button, whichever device the probe names.
class PressCounter : public engine::Component {
  CP_COMPONENT(PressCounter)
  explicit PressCounter(std::int64_t& presses) : presses_(presses) {}
  void update() override {
    const engine::InputDevice& in = world().input();
    if (in.keyDown(engine::KeyCode::Space) || in.pointerDown()) ++presses_;
  }
  void onApplicationQuit() override { engine::PlatformLog::write(engine::LogLevel::Info, "Test", "quit seen"); }

 private:
  std::int64_t& presses_;
};

// Draws from the seeded random source and logs it, so the trace shows the seed.
class Dice : public engine::Component {
  CP_COMPONENT(Dice)
  void update() override {
    if (world().time().frameCount % 10 == 0)
      engine::PlatformLog::info("roll " + std::to_string(world().random().range(0, 1000)));
  }
};

// Asks the host to end the run at a given frame.
class Quitter : public engine::Component {
  CP_COMPONENT(Quitter)
  explicit Quitter(std::int64_t atFrame) : atFrame_(atFrame) {}
  void update() override {
    if (world().time().frameCount == atFrame_) world().service<engine::Application>().quit();
  }

 private:
  std::int64_t atFrame_;
};

struct TestGame {
  std::int64_t presses = 0;
  bool buttonProbe = true;
  bool countProbe = true;
  std::int64_t quitAtFrame = -1;

  engine::HeadlessHost::GameSetup setup() {
    return [this](engine::World& world) {
      auto& probes = world.service<engine::HeadlessProbes>();
      if (buttonProbe) probes.button = [] { return engine::ButtonBinding{}; };
      if (countProbe) probes.count = [this] { return presses; };
      world.scenes().registerScene("Test", 0, [this](engine::World& w, engine::Scene& scene) {
        engine::Node& n = w.createNode("game", nullptr, &scene);
        n.addComponent<PressCounter>(presses);
        n.addComponent<Dice>();
        if (quitAtFrame >= 0) n.addComponent<Quitter>(quitAtFrame);
      });
    };
  }
};

// Runs the host in-process on the test game.
class HostTest : public ScratchFolderTest {
 protected:
  int run(const std::vector<std::string>& args) {
    errors.str({});
    return engine::HeadlessHost(game.setup(), errors).run(args);
  }

  TestGame game;
  std::ostringstream errors;
};

}  // namespace headless_test
