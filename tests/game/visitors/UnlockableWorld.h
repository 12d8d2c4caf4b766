#pragma once
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/scenes/MainSceneWorld.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "game/play/autoplay/AutoPlayer.h"
#include "game/play/hukkin.h"
#include "game/play/hukkin_02.h"
#include "game/records/GameSession.h"

namespace unlockable_test {

constexpr float kFrameTime = 1.0f / 60;

// The real Main_Scene resumed at a session count with a roster, unpaused, played by the
// built-in player: the way a returning player's session meets the unlockable visitors.
struct UnlockableWorld : scene_test::MainSceneWorld {
  explicit UnlockableWorld(std::int64_t sessionCount, std::vector<CharacterType> roster)
      : scene_test::MainSceneWorld(sessionCount, std::move(roster), /*renewSounds=*/true), player(world) {
    flags->isPaused = false;
    dog = named("game_igaguri");
  }

  engine::AnimationController& controllerOf(std::string_view node) const {
    return *named(node)->getComponent<engine::AnimationController>();
  }
  engine::AnimationController& dogAnimation() const { return controllerOf("game_igaguri"); }
  hukkin& schedule() const { return *dog->getComponent<hukkin>(); }
  hukkin_02& motion() const { return *dog->getComponent<hukkin_02>(); }
  static std::int64_t count() { return GameSession::currentScore(); }
  bool logged(std::string_view text) const {
    return std::any_of(log.lines.begin(), log.lines.end(), [&](const auto& line) { return line.text == text; });
  }

  // Runs frames until `done` holds after one; false when `seconds` of play pass first.
  template <class Done>
  bool runUntil(Done done, float seconds = 120) {
    for (float t = 0; t < seconds; t += kFrameTime) {
      world.frame(kFrameTime);
      if (done()) return true;
    }
    return false;
  }
  bool runUntilCount(std::int64_t target, float seconds = 120) {
    return runUntil([&] { return count() >= target; }, seconds);
  }

  AutoPlayer player;
  engine::Node* dog = nullptr;
};

}  // namespace unlockable_test
