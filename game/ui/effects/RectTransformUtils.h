#pragma once

namespace engine {
class World;
}
namespace engine::ui {
class RectTransform;
}

// Whether an interface rectangle is on screen, from its last layout.
class RectTransformUtils {
 public:
  // How many of the rectangle's four corners lie inside the screen (0, 0, width, height).
  static int CountCornersVisibleFrom(const engine::ui::RectTransform& rect, engine::World& world);
  static bool IsFullyVisibleFrom(const engine::ui::RectTransform& rect, engine::World& world);
};
