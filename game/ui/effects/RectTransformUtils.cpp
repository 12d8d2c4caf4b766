/*
 * Tests a rectangle's screen corners against the screen's bounds, with points exactly on an edge
 * counted as inside.
 */
#include "game/ui/effects/RectTransformUtils.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

// Zero does not prove the rectangle is out of sight: one larger than the screen can cover it with
// all four corners outside.
int RectTransformUtils::CountCornersVisibleFrom(const engine::ui::RectTransform& rect, engine::World& world) {
  const engine::ui::Screen& screen = engine::ui::screenOf(world);
  engine::Vec2 corners[4];
  rect.screenCorners(corners);
  int inside = 0;
  for (const engine::Vec2& c : corners)
    inside += c.x >= 0 && c.y >= 0 && c.x <= static_cast<float>(screen.screenWidth) &&
              c.y <= static_cast<float>(screen.screenHeight);
  return inside;
}

bool RectTransformUtils::IsFullyVisibleFrom(const engine::ui::RectTransform& rect, engine::World& world) {
  return CountCornersVisibleFrom(rect, world) == 4;
}
