/*
 * Holds while the current platform is in the platforms list; an empty list never holds.
 */
#include "game/ui/ActivateOnPlatforms.h"

#include <algorithm>
#include "engine/core/World.h"
#include "game/play/GamePlatform.h"

bool ActivateOnPlatforms::holds() {
  return std::find(platforms.begin(), platforms.end(), GamePlatform::current(world())) != platforms.end();
}
