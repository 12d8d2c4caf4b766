/*
 * Copies the node's IsActive value to its canvas group on enabling and on every update; if either
 * component is missing, nothing changes.
 */
#include "game/ui/ActivateCanvasGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/IsActive.h"

void ActivateCanvasGroup::update() {
  const auto* active = node().getComponent<IsActive>();
  auto* group = node().getComponent<engine::ui::CanvasGroup>();
  if (!active || !group) return;
  group->alpha = active->Value ? 1.0f : 0.0f;
  group->interactable = active->Value;
}
