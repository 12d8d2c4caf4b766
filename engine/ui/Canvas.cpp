/*
 * Asks for its node's RectTransform on awake, and stays listed with the world's UiSystem from
 * enable to disable.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

bool Canvas::isRootCanvas() const {
  const Node* parent = node().parent();
  // Searching from the parent leaves this canvas itself out.
  return !parent || !parent->getComponentInParent<Canvas>();
}

void Canvas::awake() { RectTransform::require(node()); }
void Canvas::onEnable() { UiSystem::of(world()).addCanvas(*this); }
void Canvas::onDisable() { UiSystem::of(world()).removeCanvas(*this); }

}  // namespace engine::ui
