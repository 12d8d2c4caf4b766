/*
 * Equips the stage camera's node with its framing and aspect components, then creates a second
 * camera at the root of the same scene that fills the bars. Both nodes get the same aspect
 * components from aspectPipeline with the same clamp range, so they judge the screen alike. The
 * node passed in must already carry an engine::Camera.
 */
#include "content/scenes/StageCamera.h"

#include "content/scenes/PictureAspect.h"
#include "content/scenes/StageArt.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "game/display/AspectComponents.h"
#include "game/display/CameraSettings.h"
#include "game/display/CameraSettingsFromScreenSize.h"
#include "game/display/CameraSettingsLerp.h"
#include "game/display/CameraSettingsLerpFromScore.h"
#include "game/display/SmoothCamera.h"

namespace {

constexpr std::uint32_t kBars = stage_art::kBarsColor;

void aspectPipeline(engine::Node& node) {
  node.addComponent<AspectRatio>();
  node.addComponent<AspectRatioFromScreen>();
  // Only the address is stored; kPictureAspect is a namespace-scope constant, so it outlives both
  // cameras.
  node.addComponent<ClampAspectRatio>().clampSettings = &kPictureAspect;
}

}  // namespace

void frameStageCamera(engine::World& world, engine::Node& camera) {
  camera.addComponent<CameraSettingsFromScreenSize>();
  camera.addComponent<CameraSettingsLerpFromScore>();
  camera.addComponent<CameraSettingsLerp>();
  camera.addComponent<CameraSettings>();
  camera.addComponent<SmoothCamera>().baseOrthographicSize = stage_art::kOrthographicSize;
  aspectPipeline(camera);
  camera.addComponent<ApplyAspectRatioToCamera>();

  // Behind the stage camera, drawing nothing but its clear colour into the bars.
  engine::Node& bars = world.createNode("Bars Camera", nullptr, camera.scene());
  auto& barsCamera = bars.addComponent<engine::Camera>();
  // One below the stage camera's depth, whatever that is: 0 gives -1.
  barsCamera.depth = camera.getComponent<engine::Camera>()->depth - 1;
  barsCamera.cullingMask = 0;
  barsCamera.backgroundColor = engine::render::Color::hex(kBars);
  aspectPipeline(bars);
  // A 16:9 screen (1.78) lies within 1.25 to 2.2 and needs no bars; a 21:9 one (2.33) lies
  // outside.
  bars.addComponent<EnableCameraIfAspectWasClamped>();
}
