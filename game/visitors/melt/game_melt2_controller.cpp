/*
 * Moves the dog's melt animation back and forth by hand and hands play back once the melt is
 * undone. Each update first derives isMelting from the dog's animation state. Below the automatic
 * count, melt then reads the animation's position, shifts it by a tap or by elapsed time, and
 * plays the state again from there. The sound component on the same node reads the resulting
 * public fields.
 */
#include "game/visitors/melt/game_melt2_controller.h"

#include <algorithm>

#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "game/play/InputManager.h"
#include "game/play/MeltCount.h"
#include "game/play/PlayAchievements.h"
#include "game/play/hukkin_02.h"
#include "game/records/GameSession.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/hitsuji_addB_controller.h"
#include "game/visitors/monkey_new_controller.h"

using namespace visitor_links;

namespace {
constexpr std::int32_t kBuddhaAppearancesForSmallBuddha = 2;  // more than this earns it
}

engine::AnimationController* game_melt2_controller::dog() const {
  return node().getComponent<engine::AnimationController>();
}

void game_melt2_controller::update() {
  engine::AnimationController* d = dog();
  if (!d) return;
  isMelting = d->isInState("game_melt_2") || d->isInState("game_melt_2_autoMode");
  if (GameSession::currentScore() >= kAutomaticCount) {
    meltProgress = d->normalizedTime();
    // Renewing this each frame makes the sound component see a recent tap throughout automatic
    // mode.
    lastInputTime = world().time().time;
    return;
  }
  if (isMelting) {
    melt(*d);
    return;
  }
  meltProgress = 0;
  setMonkeyMelting(false);
}

void game_melt2_controller::melt(engine::AnimationController& d) {
  // Has to be read before the reset below: 3 appearances unlock the achievement, then the total
  // becomes 0, so later frames of the same melt skip both steps.
  if (GameSession::TotalBuddhaAppearances() > kBuddhaAppearancesForSmallBuddha) {
    engine::PlatformLog::info("small_buddha");
    PlayAchievements::unlock("small_buddha");
  }
  if (GameSession::TotalBuddhaAppearances() != 0) GameSession::TotalBuddhaAppearances(0);
  meltProgress = d.normalizedTime();
  setMonkeyMelting(true);
  if (InputManager::GetInputDown()) {
    // A tap at 0.50 gives 0.45 and adds no time in that frame; without a tap, a frame of 0.1 s
    // gives 0.52.
    meltProgress -= kTapRecovery;
    lastInputTime = world().time().time;
  } else {
    meltProgress += world().time().deltaTime * kMeltPerSecond;
  }
  meltProgress = std::min(meltProgress, 1.0f);
  d.play("game_melt_2", 0, meltProgress);
  if (meltProgress <= 0) recover(d);
}

void game_melt2_controller::recover(engine::AnimationController& d) {
  PlayAchievements::unlock("melt_recovered");
  if (auto* motion = node().getComponent<hukkin_02>()) motion->setEnabled(true);
  if (auto* counter = componentOf<MeltCount>(melt_one)) counter->state = MeltCount::State::Ready;
  setEnabledOn<hitsuji_addB_controller>(hitsujiB, true);
  if (engine::AnimationController* girl = girl_anim.get(); girl && girl->node().activeInHierarchy()) {
    // Cleared first so that a girl_on still pending does not compete with girl_off.
    girl->resetTrigger("girl_on");
    girl->setTrigger("girl_off");
  }
  d.play("stay", 0, 0);
}

void game_melt2_controller::setMonkeyMelting(bool melting) const {
  if (!isActive(monkey)) return;
  if (auto* nose = componentOf<monkey_new_controller>(monkey)) nose->whileMelting = melting;
}
