/*
 * Applies the target on enabling and on each update; nothing is toggled while target and current
 * are the same.
 */
#include "game/flow/GameSceneSwitcher.h"

#include "game/flow/ActiveChild.h"

void GameSceneSwitcher::apply() { showInstead(currentScene, targetScene.get()); }
