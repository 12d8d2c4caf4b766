/*
 * Picks the player's move from the game scene first, then the otter's close-up, then its animation
 * state. decide() finds the otter through otter(), times its current state in inState_ and,
 * outside the slapping part, leaves the choice to pull(). pull() relies on that clock being up to
 * date and keeps lettingGo_ from frame to frame.
 */
#include "game/play/autoplay/OtterAutoPlay.h"

#include <algorithm>
#include <array>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/records/GameSession.h"

namespace {

constexpr std::array<std::string_view, 4> kSlapStates = {"game_otter_03_00", "game_otter_04_00", "game_otter_04",
                                                        "game_otter_05"};
// Long enough at full stretch for the weak pull to earn the strong one.
constexpr float kHoldAtFullStretch = 5;

bool isIn(std::string_view state, const auto& names) {
  return std::find(names.begin(), names.end(), state) != names.end();
}

}  // namespace

// Looked up once per game scene: a search by name walks the scene.
engine::AnimationController* OtterAutoPlay::otter(engine::World& world) {
  // An empty reference, at first or once the otter is gone, starts a new lookup, and closeup_ is
  // dropped with it so both come from the same scene.
  if (!otter_) {
    engine::Node* node = world.find("game_otter");
    otter_ = node ? node->getComponent<engine::AnimationController>() : nullptr;
    closeup_ = nullptr;
    if (const engine::Scene* scene = node ? node->scene() : nullptr)
      scene->forEachNode([this](engine::Node* n) {
        if (n->name() == "game_otter_closeup") closeup_ = n;
        return !closeup_;
      });
  }
  return otter_.get();
}

OtterAutoPlay::Move OtterAutoPlay::decide(engine::World& world, float dt) {
  switch (GameSession::gameScene()) {
    case GameScene::Game: break;
    // Watching the film's start, then holding through its long middle to the score.
    case GameScene::EndVideo: return Move::Hold;
    default: return Move::Release;
  }
  engine::AnimationController* controller = otter(world);
  if (!controller) return Move::None;
  if (const engine::Node* closeup = closeup_.get(); closeup && closeup->activeInHierarchy()) return Move::Tap;
  const std::string_view state = controller->currentStateName();
  // A new state starts at 0 without this frame's dt: with dt 0.5 the clock reads 0, 0.5, 1.
  if (state != lastState_) {
    lastState_ = state;
    inState_ = 0;
  } else {
    inState_ += dt;
  }
  if (GameSession::otterState() == OtterState::Slap) return isIn(state, kSlapStates) ? Move::Tap : Move::None;
  return pull(state);
}

OtterAutoPlay::Move OtterAutoPlay::pull(std::string_view state) {
  // Back at rest the latch clears before it is tested, so this same frame already holds again.
  if (state == "game_otter_06_00" || state == "game_otter_06_00_2") lettingGo_ = false;
  if (lettingGo_) return Move::Release;
  // The latch keeps the button up after this state is left; without it the next stretch state
  // would ask for a hold at once.
  if (state == "game_otter_07_end_boil" && inState_ >= kHoldAtFullStretch) {
    lettingGo_ = true;
    return Move::Release;
  }
  if (state == "game_otter_06_00" || state == "game_otter_06_00_2" || state == "game_otter_07" ||
      state == "game_otter_07_end_boil" || state == "game_otter_09" || state == "game_otter_10")
    return Move::Hold;
  return Move::Release;
}
