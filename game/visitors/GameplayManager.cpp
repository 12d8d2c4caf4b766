/*
 * Runs every frame and acts on changes: when the pause state flips it pushes the new state to the
 * play components, and on the first unpaused update it also copies the session's roster, once. The
 * pause switch comes first within an update, so the schedule is enabled before its roster flags
 * are written. Nodes or components that are missing are skipped.
 */
#include "game/visitors/GameplayManager.h"

#include "game/play/FindOnNode.h"
#include "game/play/MeltCount.h"
#include "game/play/hukkin_02.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"
#include "game/visitors/ashika_controller.h"
#include "game/visitors/hitsuji_addA_controller.h"
#include "game/visitors/hitsuji_addB_controller.h"
#include "game/visitors/hukkin.h"

// Without the shared flags the game counts as paused, their default.
bool GameplayManager::paused() { return !GameUIStateShared::instance || GameUIStateShared::instance->isPaused; }

void GameplayManager::awake() {
  // Forces the first update to apply the state even if the pause flag flips after awake. If the
  // game is unpaused here, lastPaused becomes true; a pause before the first update would then
  // look unchanged without this.
  requireUpdate = true;
  lastPaused = !paused();
}

void GameplayManager::onEnable() { update(); }

void GameplayManager::update() {
  const bool p = paused();
  // Between changes nothing is written, so a switch set elsewhere in the meantime stands until the
  // next pause or resume.
  if (p != lastPaused || requireUpdate) {
    applyPause(p);
    requireUpdate = false;
  }
  // The flag is set even if a receiving node was missing, so there is no second attempt, and later
  // roster changes do not arrive through here.
  if (!p && !charactersInitialized) {
    copyRoster();
    charactersInitialized = true;
  }
  lastPaused = p;
}

// Only the schedule is disabled as a component; the others stay enabled and get a flag.
void GameplayManager::applyPause(bool p) const {
  if (auto* schedule = componentOf<hukkin>(igaguri)) schedule->setEnabled(!p);
  if (auto* counter = componentOf<MeltCount>(melt)) counter->meltCountEnable = !p;
  if (auto* motion = componentOf<hukkin_02>(igaguri)) motion->hukkinEnable = !p;
  if (auto* sheepA = componentOf<hitsuji_addA_controller>(hitsuji_A)) sheepA->hitsuji_A_enabled = !p;
  if (auto* sheepB = componentOf<hitsuji_addB_controller>(hitsuji_B)) sheepB->hitsuji_enable = !p;
}

// The elephant goes to both the schedule and the motion rules, while the dwarf goes only to the
// seal's controller.
void GameplayManager::copyRoster() const {
  const bool hasElephant = GameSession::HasCharacter(CharacterType::Elephant);
  if (auto* schedule = componentOf<hukkin>(igaguri)) {
    schedule->mouse = GameSession::HasCharacter(CharacterType::Mouse);
    schedule->elephant = hasElephant;
    schedule->bird = GameSession::HasCharacter(CharacterType::Bird);
  }
  if (auto* motion = componentOf<hukkin_02>(igaguri)) motion->elephantRottery = hasElephant;
  if (auto* seal = componentOf<ashika_controller>(ashika)) seal->dwarf_bool = GameSession::HasCharacter(CharacterType::Dwarf);
}
