#include "content/scenes/visitors/Elephant.h"

#include "content/scenes/visitors/CameraCarrier.h"
#include "content/scenes/visitors/VisitorArt.h"
#include "engine/core/Node.h"
#include "game/display/CameraModifiers.h"
#include "game/audio/hooks/elephant_FScontroller.h"
#include "game/audio/hooks/elephant_se_AniEve.h"
#include "game/audio/hooks/elephant_se_fs_AniEve.h"

namespace {
// Behind the dog pushing it back (7, 8), in front of the resting dog (4).
constexpr int kElephantOrder = 5;
// A phone's closer view early in a session loses the elephant's far half past the right
// edge; while it visits, the camera comes no closer than a phone's framing at the end of a
// session, which shows the whole room on a wide phone.
constexpr float kElephantZoomCeiling = 1.2f;
}  // namespace

elephant_FScontroller& buildElephant(engine::World& world, engine::Node& elephant) {
  animateNode(world, elephant, "anim/game_elephant.json");
  drawNode(world, elephant, "art/game_elephant.puppet.json", kElephantOrder);
  elephant.addComponent<elephant_se_AniEve>();
  elephant.addComponent<elephant_se_fs_AniEve>();
  cameraCarrier(elephant, "ElephantCameraCeiling").addComponent<CameraMaxZoom>().maxZoom = kElephantZoomCeiling;
  return elephant.addComponent<elephant_FScontroller>();
}
