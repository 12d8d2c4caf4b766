#include "content/scenes/screens/DogFace.h"

#include "content/scenes/screens/PuppetPortrait.h"
#include "content/scenes/screens/ScreenKit.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace screens {

engine::Node& buildDogFace(engine::Node& overlay) {
  // Lying on the floor's edge, clear of the menu cards' buttons and texts: the very dog of the
  // stage, drawn by its own puppet, panting on real time while the game behind it is paused.
  engine::Node& face = element(overlay, "DogFace", {0, 0}, {0, 0}, {150, 80}, {280, 150});
  face.setActive(false);
  PortraitPose pose{"art/game_igaguri.puppet.json", "pant_stay", 0, 0.6f};
  pose.margin = 0.02f;
  // Only a picture: a tap on it reaches whatever lies beneath.
  puppetPortrait(overlay.world(), face, pose).raycastTarget = false;
  return face;
}

}  // namespace screens
