#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
class World;
}  // namespace engine

// Which interface elements are under a screen position (pixels, origin bottom left), topmost
// first, as of the last layout: widgets with raycastTarget set, on live canvases with a live
// GraphicRaycaster, under canvas groups that block raycasts, inside the masks above them.
namespace engine::ui {

class UiRaycaster {
 public:
  // Clears `results` and fills it; its capacity is reused, so a warm vector allocates nothing.
  static void raycastAll(World& world, Vec2 screenPosition, std::vector<Node*>& results);
};

}  // namespace engine::ui
