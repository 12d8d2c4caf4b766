/*
 * Runs a three-state machine once a frame: next() chooses the state from the idle time, the reset
 * flag and the film's readiness, and enter() applies the side effects only when that state differs
 * from the present one. Idle time grows in Ready alone, so it stands still while the film
 * prepares.
 */
#include "game/play/MeltCount.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/video/VideoPlayer.h"
#include "game/play/FindOnNode.h"
#include "game/play/InputManager.h"
#include "game/play/hukkin.h"
#include "game/play/hukkin_02.h"
#include "game/records/GameSession.h"

namespace {

constexpr std::array<std::string_view, 6> kBuddhaStates{"game_hotoke_1", "game_hotoke_2", "game_hotoke_3",
                                                        "game_hotoke_4", "game_hotoke_5", "game_hotoke_6"};
constexpr std::int64_t kFirstMeltCount = 10, kLastMeltCount = 199;

// Sheep B's controller is a visitor's, which the sit-up play does not know by type: it is
// switched off by its class name.
constexpr std::string_view kSheepBClass = "hitsuji_addB_controller";

// Switches off every component on the node whose class name matches; a null node is ignored.
void disableByClass(engine::Node* node, std::string_view className) {
  if (!node) return;
  for (const auto& component : node->components())
    if (component->className() == className) component->setEnabled(false);
}

}  // namespace

bool MeltCount::idleMayGrow() const {
  const auto* dog = componentOf<engine::AnimationController>(igaguri);
  if (dog && dog->isInState("game_melt_2")) return false;
  if (const engine::AnimationController* buddha = hotoke.get())
    for (std::string_view state : kBuddhaStates)
      if (buddha->isInState(state)) return false;
  const std::int64_t score = GameSession::currentScore();
  // Both ends are included: scores 10 and 199 let the time run, 9 and 200 do not.
  if (score < kFirstMeltCount || score > kLastMeltCount) return false;
  return meltCountEnable && !InputManager::GetInputPressed();
}

MeltCount::State MeltCount::next() {
  switch (state) {
    case State::Ready:
      // A frame that fails the test drops the time to 0 instead of pausing it. With a wait of 30
      // and frames of 0.5 seconds, frame 60 gives exactly 30 and stays Ready; frame 61 gives 30.5
      // and moves on.
      count = idleMayGrow() ? count + world().time().deltaTime : 0;
      return count > meltWaitCount ? State::WaitingForVideo : State::Ready;
    case State::WaitingForVideo: {
      // Input is not read in this state, so a press no longer cancels the melt.
      if (reset || count < meltWaitCount) return State::Ready;
      const auto* player = componentOf<engine::VideoPlayer>(game_melt_movie);
      return player && player->isPrepared() ? State::Melted : State::WaitingForVideo;
    }
    case State::Melted:
      return reset ? State::Ready : State::Melted;
  }
  return State::Ready;
}

void MeltCount::update() {
  // Must come before the flag is cleared, because next() reads it to leave WaitingForVideo or
  // Melted.
  const State n = next();
  if (reset) {
    count = 0;
    reset = false;
  }
  if (n == state) return;
  state = n;
  enter(n);
}

void MeltCount::enter(State n) {
  // Rare and worth reading in a trace: the idle dog's way into the melt and back.
  static constexpr const char* kNames[] = {"Ready", "WaitingForVideo", "Melted"};
  engine::PlatformLog::info(std::string("MeltCount: ") + kNames[static_cast<int>(n)]);
  switch (n) {
    case State::Melted:
      if (auto* motion = componentOf<hukkin_02>(igaguri)) motion->setEnabled(false);
      disableByClass(hitsujiB.get(), kSheepBClass);
      count = 0;
      if (engine::Node* poop = bird_poop_1.get()) poop->setActive(false);
      if (engine::Node* poop = bird_poop_2.get()) poop->setActive(false);
      if (auto* schedule = componentOf<hukkin>(igaguri)) schedule->birdAppearNumSet();
      return;
    case State::WaitingForVideo:
      // The node is activated while waiting, ahead of Melted, and stays active until Ready is
      // entered.
      if (engine::Node* film = game_melt_movie.get()) film->setActive(true);
      return;
    case State::Ready:
      if (engine::Node* film = game_melt_movie.get()) film->setActive(false);
      return;
  }
}
