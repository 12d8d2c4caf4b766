#pragma once
#include <string>

namespace engine {
class Node;
class World;
}  // namespace engine
namespace engine::ui {
class Image;
}  // namespace engine::ui

// A visitor's portrait on a screen, drawn by the visitor's own puppet (content/art), so the
// screens show the very character the player met on the stage.
namespace screens {

struct PortraitPose {
  std::string puppetFile;  // below content/, "art/game_mouse.puppet.json"
  std::string clip;        // the clip it is posed in; unknown or empty: the rest pose
  float time = 0;          // the clip's normalized time (where it starts when it plays)
  float cyclesPerSecond = 0;  // plays the clip round on unscaled time; 0 holds the pose
  std::string look{"base"};
  float margin = 0.08f;    // share of the element left clear on each side
};

// An image on `node` that draws the puppet in `pose`, centred and as large as fits the element
// (less the margin). The image's colour tints every part: white shows the puppet as it is,
// black makes a silhouette. The puppet is loaded and measured when the portrait is first
// drawn, so building the screens costs nothing, and a frame that draws it allocates nothing.
engine::ui::Image& puppetPortrait(engine::World& world, engine::Node& node, PortraitPose pose);

}  // namespace screens
