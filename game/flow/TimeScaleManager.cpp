/*
 * Rewrites the scale on each call, so a value set elsewhere lasts only until the next one.
 */
#include "game/flow/TimeScaleManager.h"

#include "engine/core/World.h"
#include "game/flow/SharedFlags.h"

void TimeScaleManager::apply() { world().time().timeScale = sharedFlags().isPaused ? 0.0f : 1.0f; }
