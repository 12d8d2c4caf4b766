#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/scenes/MainSceneWorld.h"
#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "game/audio/Sounds.h"
#include "game/play/DogStates.h"
#include "game/play/MeltCount.h"
#include "game/play/hukkin_02.h"
#include "game/records/GameSession.h"

namespace visitor_test {

constexpr float kFrameTime = 1.0f / 60;

// The real Main_Scene, resumed at a session count and unpaused, played with the Space key one
// frame at a time, with the questions the visitors' tests ask of it.
struct VisitorWorld : scene_test::MainSceneWorld {
  // A session resumed with its flowers standing and its buddha's appearances so far.
  struct Session {
    std::int64_t count = 0;
    std::int32_t flowers = 0;
    std::int32_t buddhaAppearances = 0;
  };

  explicit VisitorWorld(std::int64_t sessionCount, std::vector<CharacterType> roster = {})
      : scene_test::MainSceneWorld(sessionCount, std::move(roster), /*renewSounds=*/true) {
    flags->isPaused = false;
    dog = named("game_igaguri");
  }
  explicit VisitorWorld(Session s)
      : scene_test::MainSceneWorld(s.count, {}, /*renewSounds=*/true, GameScene::Game, [s] {
          GameSession::NumFlowers(s.flowers);
          GameSession::TotalFlowerCount(s.flowers);
          GameSession::TotalBuddhaAppearances(s.buddhaAppearances);
        }) {
    flags->isPaused = false;
    dog = named("game_igaguri");
  }

  engine::Node& node(std::string_view name) const { return *named(name); }
  engine::AnimationController& animator(std::string_view name) const {
    return *node(name).getComponent<engine::AnimationController>();
  }
  template <class T>
  T& component(std::string_view name) const {
    return *node(name).getComponent<T>();
  }
  std::string_view state(std::string_view name) const { return animator(name).currentStateName(); }
  std::string_view dogState() const { return state("game_igaguri"); }
  bool dogHasTheButton() const { return dog->getComponent<hukkin_02>()->enabled(); }
  bool meltCountRuns() const { return node("game_melt").getComponent<MeltCount>()->enabled(); }
  static std::int64_t count() { return GameSession::currentScore(); }
  static engine::AudioSource& source(SoundEvent e) { return Sounds::Get(e); }
  static bool sounding(SoundEvent e) { return source(e).isPlaying(); }
  bool logged(std::string_view text) const {
    for (const auto& line : log.lines)
      if (line.text == text) return true;
    return false;
  }

  void frame(bool held) {
    hold(held);
    world.frame(kFrameTime);
  }
  void frames(float seconds, bool held) {
    for (float t = 0; t < seconds; t += kFrameTime) frame(held);
  }
  // Frames with the button as given until `done` holds after one; false when `seconds` pass first.
  template <class Done>
  bool until(Done done, bool held, float seconds = 30) {
    for (float t = 0; t < seconds; t += kFrameTime) {
      frame(held);
      if (done()) return true;
    }
    return false;
  }
  // One sit-up from the rest: holds until the count has gone up, then lets the dog rest.
  bool sitUp() {
    const std::int64_t before = count();
    return until([&] { return count() > before; }, true, 10) &&
           until([&] { return dog::isIn(dog::kStay, dogState()); }, false, 10);
  }

  // The button left as it is: a press or a release lasts until the next `hold`.
  void hold(bool held) { world.input().setKey(engine::KeyCode::Space, held); }
  void frame() { world.frame(kFrameTime); }
  void run(int frameCount) {
    for (int i = 0; i < frameCount; ++i) frame();
  }
  void holdFor(float seconds, bool held) { frames(seconds, held); }
  // One frame down, then one up.
  void tap() {
    frame(true);
    frame(false);
  }

  // A player who rests a moment on the mat, holds through the rise and lets go at the top.
  void playFrame() {
    const std::string_view s = dogState();
    resting_ = dog::isIn(dog::kStay, s) ? resting_ + kFrameTime : 0;
    frame(resting_ > kRest || dog::isIn(dog::kRiseRule, s) || dog::isIn(dog::kHeavyRise, s));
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
  // Whether `nodeName`'s controller passes through each of `states` in that order within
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

  engine::Node* dog = nullptr;

 private:
  static constexpr float kRest = 0.25f;
  float resting_ = 0;
};

}  // namespace visitor_test
