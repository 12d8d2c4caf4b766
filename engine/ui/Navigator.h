#pragma once
#include <vector>

#include "engine/core/Math.h"

// The automatic neighbour for an arrow key: among the interactable selectables that take part
// in navigation, those whose centre lies within a cone of kConeHalfAngleDegrees around the
// direction, measured from the point where the direction leaves the current element's
// rectangle; of those, the one with the best alignment per distance (cos / distance), so a
// near neighbour straight ahead wins over a far one or one off to the side.
namespace engine::ui {

class Selectable;

class Navigator {
 public:
  static constexpr float kConeHalfAngleDegrees = 60;
  static Selectable* find(const Selectable& from, Vec2 direction, const std::vector<Selectable*>& candidates);
};

}  // namespace engine::ui
