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
  explicit VisitorWorld(std::int64_t sessionCount, std::vector<CharacterType> roster = {})
      : scene_test::MainSceneWorld(sessionCount, std::move(roster), /*renewSounds=*/true) {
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

  void frame(bool held) {
    world.input().setKey(engine::KeyCode::Space, held);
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

  engine::Node* dog = nullptr;
};

}  // namespace visitor_test
