/*
 * Each update either clears the count on a new press or, from 50 upwards, requests the unlock on
 * every frame.
 */
#include "game/play/achievement_automatic_situps.h"

#include "engine/core/PlatformLog.h"
#include "game/play/InputManager.h"
#include "game/play/PlayAchievements.h"

achievement_automatic_situps* achievement_automatic_situps::instance = nullptr;

void achievement_automatic_situps::awake() {
  if (instance) return;
  instance = this;
  autoSitupsCount = 0;
}

void achievement_automatic_situps::update() {
  // Tested first, so a press on the frame that finds 50 clears it without an unlock.
  if (InputManager::GetInputDown()) {
    autoSitupsCount = 0;
    return;
  }
  if (autoSitupsCount < kTarget) return;
  engine::PlatformLog::info("automatic_situps_50");
  PlayAchievements::unlock("automatic_situps");
}

void achievement_automatic_situps::onDestroy() {
  if (instance == this) instance = nullptr;
}
