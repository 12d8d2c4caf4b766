#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Application.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/audio/Sounds.h"
#include "game/audio/hooks/SoundHooks.h"
#include "game/audio/SoundTestKit.h"
#include "game/play/DogStates.h"
#include "game/play/InputManager.h"
#include "game/play/PlayHooks.h"
#include "game/play/hukkin_02.h"
#include "game/records/GameSession.h"
#include "game/services/Achievements.h"
#include "game/services/IAchievementsBackend.h"
#include "game/visitors/VisitorHooks.h"

namespace motion_test {

inline const std::string kDogGraphPath = std::string(CRUNCHPUP_SOURCE_DIR) + "/content/anim/game_igaguri.json";

// Every dog state the motion rules name, plus the ones the automatic-mode components read.
inline std::vector<std::string_view> namedDogStates() {
  std::vector<std::string_view> names;
  for (dog::Group g : {dog::Group(dog::kStay), dog::Group(dog::kHeavyRise), dog::Group(dog::kRiseRule),
                       dog::Group(dog::kTop), dog::Group(dog::kLowering), dog::Group(dog::kLoweringEnd),
                       dog::Group(dog::kGirlStart), dog::Group(dog::kGirlSitupAny), dog::Group(dog::kElephantEnter),
                       dog::Group(dog::kElephantStrongLoop), dog::Group(dog::kInFrontOfElephant),
                       dog::Group(dog::kHold2), dog::Group(dog::kHold3), dog::Group(dog::kVoiceRise)})
    for (const dog::LookState& s : g)
      if (std::find(names.begin(), names.end(), s.name) == names.end()) names.push_back(s.name);
  for (std::string_view s : {"game_melt_2", "hukkin_honban_2-1_ele_transition_auto", "hukkin_honban_2-1_ele_exhaling_autoMode",
                             "hukkin_honban_2-1_ele_loop_strong_auto", "stay_auto"})
    names.push_back(s);
  return names;
}

inline const char* kDogTriggers[] = {
    "hukkin_off",     "hukkin_trigger", "hukkin_trigger_omomi", "go_ha_stay",   "back_stay",
    "go_hukkin_2-1",  "go_hukkin2-2",   "go_add2",              "elephant_enter", "elephant_push",
    "elephant_out",   "go_add3"};

// A graph with every named dog state and no transitions, frozen in time: a test puts the dog
// in a state at a normalized time and reads what the rules set, with nothing moving on.
inline std::string probeGraphJson() {
  nlohmann::json g;
  g["entry"] = "stay";
  g["parameters"] = nlohmann::json::array({{{"name", "speed"}, {"type", "float"}, {"default", 0.2}}});
  for (const char* t : kDogTriggers) g["parameters"].push_back({{"name", t}, {"type", "trigger"}});
  g["states"] = nlohmann::json::array();
  for (std::string_view s : namedDogStates())
    g["states"].push_back({{"name", std::string(s)}, {"length", 1}, {"speed", 0}, {"speedParameter", "speed"}});
  g["transitions"] = nlohmann::json::array();
  return g.dump();
}

// The elephant as the motion rules see it: its states and the "exit" trigger.
inline std::string elephantGraphJson() {
  nlohmann::json g;
  g["entry"] = "elephant_1_stay";
  g["parameters"] = nlohmann::json::array({{{"name", "exit"}, {"type", "trigger"}}});
  g["states"] = nlohmann::json::array();
  for (const char* s : {"elephant_1_stay", "elephant_1_loop", "elephant_1_sucking", "elephant_1_empty",
                        "elephant_1_AfterExhaling"})
    g["states"].push_back({{"name", s}, {"length", 1}, {"loop", true}});
  g["transitions"] = nlohmann::json::array();
  return g.dump();
}

inline std::filesystem::path scratchTracePath() {
  static int next = 0;
  return std::filesystem::temp_directory_path() /
         ("crunchpup_motion_test_" + std::to_string(::getpid()) + "_" + std::to_string(next++) + ".jsonl");
}

// A platform service that takes every unlock, also of an achievement it already has, so a
// test sees each request the rules make.
class AcceptingAchievements : public IAchievementsBackend {
 public:
  bool initialized() const override { return true; }
  bool enabled() const override { return true; }
  void Init() override {}
  void UnlockAchievement(std::string_view) override {}
  void ClearAchievement(std::string_view) override {}
  bool IsAchievementUnlocked(std::string_view) const override { return false; }
  std::int32_t GetStat(std::string_view) const override { return 0; }
  void SetStat(std::string_view, std::int32_t) override {}
  void SetStat(std::string_view, float) override {}
  void ClearAll() override {}
};

enum class DogGraph { Probe, Real };

// The dog's node "game_igaguri" with its controller and hukkin_02 (rules switched on), the
// input manager on the Space key, the session record, the achievements service and a sound
// registry with a source for every event. The trace goes to a scratch file, where tests read sounds and achievements.
struct MotionWorld {
  explicit MotionWorld(DogGraph which = DogGraph::Probe, float frameTime = 1.0f / 60) : dt(frameTime) {
    world.trace().open(tracePath.string());
    world.provide<engine::KeyValueStore>(&store);
    auto& hooks = engine::AnimationSystem::of(world).hooks();
    registerPlayHooks(hooks);
    registerVisitorHooks(hooks);
    registerSoundHooks(hooks);
    graph = which == DogGraph::Real ? engine::AnimationSystem::of(world).graphs().load(kDogGraphPath)
                                    : engine::AnimationGraph::fromJson(probeGraphJson(), hooks, "probe");
    node("GameSession").addComponent<GameSession>();
    node("InputManager").addComponent<InputManager>();
    engine::Node& services = node("Achievements");
    services.setActive(false);
    services.addComponent<Achievements>().backend = &achievementsBackend;
    services.setActive(true);
    sounds.audioSourceManagerTemplate = sound_test::templateOf(sound_test::everyEvent());
    sounds.ResetAll();
    sprite = &dog.addComponent<engine::SpriteRenderer>();
    animator = &dog.addComponent<engine::AnimationController>(graph);
    motion = &dog.addComponent<hukkin_02>();
    motion->hukkinEnable = true;
    frame();  // the controller enters its entry state
  }
  ~MotionWorld() {
    world.trace().close();
    std::filesystem::remove(tracePath);
  }

  engine::Node& node(const char* name) { return world.createNode(name, nullptr, &scene); }

  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) world.frame(dt);
  }
  void hold(bool down) { world.input().setKey(engine::KeyCode::Space, down); }
  // Presses in one frame and releases in the next.
  void tap() {
    hold(true);
    frame();
    hold(false);
    frame();
  }
  // Puts the dog in `state` at `time`; the rules see it from the next frame on.
  void put(std::string_view state, float time = 0) {
    animator->play(state, 0, time);
    frame();
  }
  bool trigger(std::string_view name) const { return animator->isTriggerSet(name); }
  float speed() const { return animator->getFloat("speed"); }
  void clearTriggers() {
    for (const char* t : kDogTriggers) animator->resetTrigger(t);
  }

  // Trace lines of one event since the last take.
  std::vector<nlohmann::json> take(std::string_view event) {
    world.trace().close();
    std::vector<nlohmann::json> out;
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);) {
      auto json = nlohmann::json::parse(line);
      if (json["ev"] == event) out.push_back(std::move(json));
    }
    world.trace().open(tracePath.string());
    return out;
  }
  // One-shot sounds since the last take, as "clip volume".
  std::vector<std::string> takeOneShots() {
    std::vector<std::string> out;
    for (const auto& line : take("sound"))
      if (line["op"] == "oneShot")
        out.push_back(line["clip"].get<std::string>() + " " + std::to_string(line["volume"].get<double>()).substr(0, 3));
    return out;
  }
  std::vector<std::string> takeAchievements() {
    std::vector<std::string> out;
    for (const auto& line : take("achievement")) out.push_back(line["id"].get<std::string>());
    return out;
  }

  float dt;
  sound_test::LogCapture log;  // outlives the world
  std::filesystem::path tracePath = scratchTracePath();
  engine::MemoryKeyValueStore store;
  AcceptingAchievements achievementsBackend;
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Main_Scene");
  Sounds& sounds = node("Sounds").addComponent<Sounds>();
  std::shared_ptr<const engine::AnimationGraph> graph;
  engine::Node& dog = node("game_igaguri");
  engine::SpriteRenderer* sprite = nullptr;
  engine::AnimationController* animator = nullptr;
  hukkin_02* motion = nullptr;
};

}  // namespace motion_test
