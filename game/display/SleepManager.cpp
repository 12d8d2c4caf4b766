/*
 * Writes the flag every frame, so it drops by itself once the film ends.
 */
#include "game/display/SleepManager.h"

#include "engine/core/World.h"
#include "engine/ui/Screen.h"
#include "game/records/GameUIStateShared.h"

void SleepManager::update() {
  engine::ui::screenOf(world()).neverSleep = GameUIStateShared::instance && GameUIStateShared::instance->isVideoPlaying;
}
