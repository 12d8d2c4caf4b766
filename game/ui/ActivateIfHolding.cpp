/*
 * Reads the hold progress from the same node, and is false if that node has no UIHoldToSkipOutro.
 */
#include "game/ui/ActivateIfHolding.h"

#include "engine/core/Node.h"
#include "game/ui/UIHoldToSkipOutro.h"

bool ActivateIfHolding::holds() {
  const auto* hold = node().getComponent<UIHoldToSkipOutro>();
  return hold && hold->holdProgress > 0;
}
