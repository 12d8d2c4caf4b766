#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/PointerRaycaster.h"
#include "engine/core/World.h"

namespace play_test {

// Collects the platform log for the life of a test.
class LogCapture {
 public:
  struct Line {
    std::string channel, text;
  };
  LogCapture() {
    previous_ = engine::PlatformLog::setSink([this](engine::LogLevel, std::string_view channel, std::string_view text) {
      lines.push_back({std::string(channel), std::string(text)});
    });
  }
  ~LogCapture() { engine::PlatformLog::setSink(std::move(previous_)); }
  std::vector<Line> lines;

 private:
  engine::PlatformLog::Sink previous_;
};

// An interface whose one button covers screen x below kButtonRight; a hit there reports
// `hits` (the button, unless a test says otherwise).
class FakeRaycaster : public engine::PointerRaycaster {
 public:
  static constexpr float kButtonRight = 100;
  explicit FakeRaycaster(engine::Node* button) : hits{button} {}
  void raycastAll(engine::Vec2 pos, std::vector<engine::Node*>& results) override {
    ++calls;
    if (pos.x < kButtonRight) results.insert(results.end(), hits.begin(), hits.end());
  }
  std::vector<engine::Node*> hits;
  int calls = 0;
};

// A world whose Application says what the host would: the platform and the game's arguments.
struct PlatformWorld {
  PlatformWorld(engine::RuntimePlatform running, std::vector<std::string> args) {
    auto& app = world.addService<engine::Application>();
    app.setPlatform(running);
    app.setCommandLineArgs(std::move(args));
  }
  engine::Node& node(const char* name) { return world.createNode(name, nullptr, &scene); }

  LogCapture log;  // outlives the world
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
};

}  // namespace play_test
