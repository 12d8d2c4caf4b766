#pragma once
#include "engine/core/Math.h"

namespace engine {
class World;
}

// The one question play code asks of the user-interface toolkit.
class UIUtils {
 public:
  // Whether an interface element lies under `pos` (screen pixels, origin bottom left), as the
  // world's PointerRaycaster service answers; with no such service, nothing is. Allocates
  // only on the first call (and if a raycast ever returns more hits than before).
  static bool IsPositionOverUI(const engine::World& world, engine::Vec2 pos);
};
