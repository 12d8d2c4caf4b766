/*
 * Moves the content to its zero position and then stops the view, as leftover motion would carry
 * the list away from its start.
 */
#include "game/ui/UIScrollResetOnEnable.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void UIScrollResetOnEnable::onEnable() {
  auto* scroll = node().getComponent<engine::ui::ScrollRect>();
  if (!scroll || !scroll->content) return;
  scroll->content->anchoredPosition = {};
  scroll->stopMovement();
}
