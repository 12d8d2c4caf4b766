/*
 * Gives the animation tests a world, hooks that leave traces and a small graph to run. The fixture
 * registers the hook classes by name, parses JSON graphs against that registry and puts each
 * controller on a node with a Recorder. Hooks and clip events append to that Recorder's lines, so
 * one list shows their order relative to each other. LogCapture does the same for the platform
 * log.
 */
#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"

namespace animtest {

// Collects what hooks and clip events did on its node, in order, as short lines.
class Recorder : public engine::Component {
  CP_COMPONENT(Recorder)
 public:
  std::vector<std::string> lines;
  void mark() { lines.push_back("mark"); }
  // std::to_string writes six decimals, so 0.5 is recorded as "float 0.500000".
  void markFloat(float v) { lines.push_back("float " + std::to_string(v)); }
  void markInt(int v) { lines.push_back("int " + std::to_string(v)); }
  void markString(std::string v) { lines.push_back("string " + v); }
  void e0() { lines.push_back("e0"); }
  void e50() { lines.push_back("e50"); }
  void e100() { lines.push_back("e100"); }
  CP_METHODS(Recorder, CP_METHOD(Recorder, mark), CP_METHOD(Recorder, markFloat), CP_METHOD(Recorder, markInt),
             CP_METHOD(Recorder, markString), CP_METHOD(Recorder, e0), CP_METHOD(Recorder, e50),
             CP_METHOD(Recorder, e100))
};

// A node without a Recorder is passed over silently, so the recording hooks can also run on
// controllers that were not built by make().
inline void record(engine::AnimationController& controller, std::string line) {
  if (auto* r = controller.node().getComponent<Recorder>()) r->lines.push_back(std::move(line));
}

// Logs "enter S" / "exit S".
class RecordingHook : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& c, const engine::AnimationStateInfo& s, int) override {
    record(c, "enter " + std::string(s.name));
  }
  void onStateExit(engine::AnimationController& c, const engine::AnimationStateInfo& s, int) override {
    record(c, "exit " + std::string(s.name));
  }
};

// Logs "update S" and keeps the last information it was given.
class UpdatingHook : public engine::StateHook {
 public:
  engine::AnimationStateInfo last;
  // Stays -1 until the first update, which tells a hook that never ran from one that ran on layer
  // 0.
  int layer = -1;
  void onStateUpdate(engine::AnimationController& c, const engine::AnimationStateInfo& s, int l) override {
    last = s;
    layer = l;
    record(c, "update " + std::string(s.name));
  }
};

// Keeps its count on the hook itself, so it needs no Recorder on the node.
class CountingHook : public engine::StateHook {
 public:
  int entered = 0;
  void onStateEnter(engine::AnimationController&, const engine::AnimationStateInfo&, int) override { ++entered; }
};

// Throws each time a state is entered, for tests of how a controller copes with a failing hook.
class ThrowingHook : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController&, const engine::AnimationStateInfo&, int) override {
    throw std::runtime_error("hook failed");
  }
};

// Captures the platform log for one test.
class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  LogCapture() {
    // The sink is shared by the whole process, and while this one is set the previous one gets
    // nothing. Captures that overlap must end in reverse order, or an older sink is put back too
    // early.
    previous_ = engine::PlatformLog::setSink([this](engine::LogLevel level, std::string_view, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() { engine::PlatformLog::setSink(previous_); }
  // The sink holds this object's address, and a copy would restore the previous sink a second
  // time.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  // With the default empty text, find matches at position 0, so each line of that level is
  // counted.
  int count(engine::LogLevel level, std::string_view containing = {}) const {
    int n = 0;
    for (const Line& l : lines)
      if (l.level == level && l.text.find(containing) != std::string::npos) ++n;
    return n;
  }
  std::vector<Line> lines;

 private:
  engine::PlatformLog::Sink previous_;
};

// A world with the test hook classes registered, and controllers on nodes that carry a Recorder.
class AnimTest : public ::testing::Test {
 protected:
  // The names must be registered before graph() runs, since parsing is handed this registry to
  // look up the hooks a state lists.
  AnimTest() {
    auto& hooks = engine::AnimationSystem::of(world).hooks();
    hooks.add<RecordingHook>("RecordingHook");
    hooks.add<UpdatingHook>("UpdatingHook");
    hooks.add<CountingHook>("CountingHook");
    hooks.add<ThrowingHook>("ThrowingHook");
  }

  std::shared_ptr<const engine::AnimationGraph> graph(std::string_view json) {
    // The last argument names the graph in log messages; the diagnostics tests look for
    // "test.json" there.
    return engine::AnimationGraph::fromJson(json, engine::AnimationSystem::of(world).hooks(), "test.json");
  }
  engine::AnimationController& make(std::string_view json, const std::string& name = "n") {
    engine::Node& node = world.createNode(name, nullptr, &scene);
    // Added before the controller, so a hook that runs while the controller is being added already
    // finds it.
    node.addComponent<Recorder>();
    return node.addComponent<engine::AnimationController>(graph(json));
  }
  // Only for controllers whose node has a Recorder, as those from make() do; the lookup is not
  // checked.
  static std::vector<std::string>& lines(engine::AnimationController& c) {
    return c.node().getComponent<Recorder>()->lines;
  }
  // At the default step, a state of length 1 takes four frames at normal speed.
  void frame(float dt = 0.25f) { world.frame(dt); }

  // Must stay above scene, which is initialised from it: members are constructed in the order they
  // are declared.
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
};

// Three states: a looping "idle" that "go" leaves for "rise"; "rise" (speed from "speed")
// goes back on "back" and on to "top" at its end.
inline constexpr std::string_view kCycle = R"({
  "entry": "idle",
  "parameters": [
    {"name": "go", "type": "trigger"},
    {"name": "back", "type": "trigger"},
    {"name": "speed", "type": "float", "default": 1}
  ],
  "states": [
    {"name": "idle", "length": 1, "loop": true, "hooks": ["RecordingHook"]},
    {"name": "rise", "length": 1, "speedParameter": "speed", "hooks": ["RecordingHook", "UpdatingHook"]},
    {"name": "top", "length": 2, "hooks": ["RecordingHook"]}
  ],
  "transitions": [
    {"from": "idle", "to": "rise", "conditions": [{"param": "go", "is": "set"}]},
    {"from": "rise", "to": "idle", "conditions": [{"param": "back", "is": "set"}]},
    {"from": "rise", "to": "top", "exitTime": 1}
  ]
})";

}  // namespace animtest
