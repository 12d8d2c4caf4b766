#pragma once

namespace engine {
class World;
}
namespace engine::render {
class DrawList;
}

// Draws the world's interface over whatever the list already holds: root canvases in
// ascending sort order, the elements of each in hierarchy order (children over their parent,
// later siblings over earlier ones), with their rect transforms, rotation and scale, canvas
// group alpha and mask clipping. It lays the canvases out first, for the world's Screen, which
// is the size of the framebuffer the list is drawn into (screen y up becomes the list's y down).
namespace engine::ui {

class UiRenderer {
 public:
  static void draw(World& world, render::DrawList& list);
};

}  // namespace engine::ui
