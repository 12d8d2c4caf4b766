#include "game/ui/UIIsVisible.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

void UIIsVisible::update() {
  const auto* rect = node().getComponent<engine::ui::RectTransform>();
  if (!rect) return;
  const engine::ui::Screen& screen = engine::ui::screenOf(world());
  engine::Vec2 corners[4];
  rect->screenCorners(corners);
  bool inside = true;
  for (const engine::Vec2& c : corners)
    inside = inside && c.x >= 0 && c.y >= 0 && c.x <= static_cast<float>(screen.screenWidth) && c.y <= static_cast<float>(screen.screenHeight);
  isVisible = inside;
}
