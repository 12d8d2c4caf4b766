/*
 * Refreshes the flag each frame; without a RectTransform it keeps its value, which starts false,
 * so UIButtonFromUIEvent refuses clicks.
 */
#include "game/ui/UIIsVisible.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/effects/RectTransformUtils.h"

void UIIsVisible::update() {
  if (const auto* rect = node().getComponent<engine::ui::RectTransform>())
    isVisible = RectTransformUtils::IsFullyVisibleFrom(*rect, world());
}
