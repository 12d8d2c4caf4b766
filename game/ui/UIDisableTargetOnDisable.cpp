/*
 * Deactivates the target when this component is disabled; enabling it again does not bring the
 * target back.
 */
#include "game/ui/UIDisableTargetOnDisable.h"

#include "engine/core/Node.h"

void UIDisableTargetOnDisable::onDisable() {
  if (target) target->setActive(false);
}
