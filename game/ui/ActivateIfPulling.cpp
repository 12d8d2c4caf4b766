/*
 * Compares the otter's current animation state with a fixed list. restart finds the animation
 * controller and holds then only reads it, so the scene is not searched on each check.
 */
#include "game/ui/ActivateIfPulling.h"

#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/visitors/otter_controller.h"

namespace {
// Names are matched whole, so a variant such as game_otter_06_00_2 needs its own entry.
constexpr std::string_view kPullingStates[] = {"game_otter_06_00", "game_otter_06_00_2",    "game_otter_07",
                                               "game_otter_07_end_boil", "game_otter_09", "game_otter_10"};
}  // namespace

void ActivateIfPulling::restart() {
  // Cleared first, so that a failed search leaves no otter from an earlier one and the condition
  // is false.
  otter = nullptr;
  if (auto* controller = world().findFirstObjectOfType<otter_controller>())
    otter = controller->node().getComponentInChildren<engine::AnimationController>(true);
}

bool ActivateIfPulling::holds() {
  if (!otter) return false;
  const std::string_view state = otter->currentStateName();
  for (std::string_view pulling : kPullingStates)
    if (state == pulling) return true;
  return false;
}
