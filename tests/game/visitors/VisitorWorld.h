#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/scenes/MainSceneWorld.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "game/audio/Sounds.h"
#include "game/play/DogStates.h"
#include "game/play/hukkin_02.h"
#include "game/records/GameSession.h"

namespace visitor_test {

inline constexpr float kFrameTime = 1.0f / 60;

// The real Main_Scene, resumed at a session count (with the session's flowers and buddha
// appearances when given), unpaused and played with the Space key, frame by frame.
struct VisitorWorld : scene_test::MainSceneWorld {
  struct Session {
    std::int64_t count = 0;
    std::int32_t flowers = 0;
    std::int32_t buddhaAppearances = 0;
  };
  explicit VisitorWorld(Session s)
      : scene_test::MainSceneWorld(s.count, {}, /*renewSounds=*/true, [s] {
          GameSession::NumFlowers(s.flowers);
          GameSession::TotalFlowerCount(s.flowers);
          GameSession::TotalBuddhaAppearances(s.buddhaAppearances);
        }) {
    flags->isPaused = false;
  }

  engine::Node& node(std::string_view name) const { return *named(name); }
  engine::AnimationController& anim(std::string_view name) const {
    return *node(name).getComponent<engine::AnimationController>();
  }
  std::string_view state(std::string_view name) const { return anim(name).currentStateName(); }
  std::string_view dogState() const { return state("game_igaguri"); }
  bool motionEnabled() const { return node("game_igaguri").getComponent<hukkin_02>()->enabled(); }
  static std::int64_t count() { return GameSession::currentScore(); }
  static bool sounding(SoundEvent e) { return Sounds::Get(e).isPlaying(); }
  bool logged(std::string_view text) const {
    for (const auto& line : log.lines)
      if (line.text == text) return true;
    return false;
  }

  void hold(bool held) { world.input().setKey(engine::KeyCode::Space, held); }
  void frame() { world.frame(kFrameTime); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void holdFor(float seconds, bool held) {
    hold(held);
    for (float t = 0; t < seconds; t += kFrameTime) frame();
  }
  // One frame down, then up: a tap that lasts a frame.
  void tap() {
    holdFor(kFrameTime, true);
    holdFor(kFrameTime, false);
  }

  // A player who rests a moment on the mat, holds through the rise and lets go at the top.
  void playFrame() {
    const std::string_view s = dogState();
    resting_ = dog::isIn(dog::kStay, s) ? resting_ + kFrameTime : 0;
    hold(resting_ > kRest || dog::isIn(dog::kRiseRule, s) || dog::isIn(dog::kHeavyRise, s));
    frame();
  }
  // Runs `step` until `done` holds after it; false when `seconds` pass first.
  template <class Step, class Done>
  bool runUntil(Step step, Done done, float seconds = 60) {
    for (float t = 0; t < seconds; t += kFrameTime) {
      step();
      if (done()) return true;
    }
    return false;
  }
  template <class Done>
  bool playUntil(Done done, float seconds = 60) {
    return runUntil([&] { playFrame(); }, done, seconds);
  }
  // Frames with the button as it is until `done` holds.
  template <class Done>
  bool waitUntil(Done done, float seconds = 60) {
    return runUntil([&] { frame(); }, done, seconds);
  }
  // Whether `node`'s controller passes through each of `states` in that order within
  // `seconds` of `step`s.
  template <class Step>
  bool passesThrough(std::string_view nodeName, std::vector<std::string_view> states, Step step, float seconds = 30) {
    std::size_t next = 0;
    runUntil(step, [&] {
      if (next < states.size() && state(nodeName) == states[next]) ++next;
      return next == states.size();
    }, seconds);
    return next == states.size();
  }

 private:
  static constexpr float kRest = 0.25f;
  float resting_ = 0;
};

}  // namespace visitor_test
