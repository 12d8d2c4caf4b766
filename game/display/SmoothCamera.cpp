/*
 * Moves the camera towards its targets with two springs, one for zoom and one for position.
 * fixedUpdate steps them at the fixed rate, and update draws a state interpolated between steps,
 * which keeps the motion even when frames and steps do not line up.
 */
#include "game/display/SmoothCamera.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "game/display/InterpolationTime.h"
#include "game/display/SpringStateUtils.h"

void SmoothCamera::update() {
  // Done before interpolating, so the jump shows in this very frame.
  if (reset) {
    SpringStateUtils::ResetAtPosition(positionState, targetPosition);
    SpringStateUtils::ResetAtPosition(zoomState, targetZoom);
    reset = false;
  }
  const float lerp = InterpolationTime::lerp(world().time());
  const float zoom = SpringStateUtils::Interpolate(zoomState, lerp);
  // Dividing makes a larger zoom show less of the world: zoom 2 halves the visible height.
  if (auto* camera = node().getComponent<engine::Camera>()) camera->orthographicSize = baseOrthographicSize / zoom;
  const engine::Vec2 position = SpringStateUtils::Interpolate(positionState, lerp);
  // The depth is kept, as the spring covers only x and y.
  node().localPosition = {position.x, position.y, node().localPosition.z};
}

void SmoothCamera::fixedUpdate() {
  const float dt = world().time().fixedDeltaTime;
  zoomState.targetPos = targetZoom;
  SpringStateUtils::Step(zoomState, springSettings, dt);
  positionState.targetPos = targetPosition;
  SpringStateUtils::Step(positionState, springSettings, dt);
}

void SmoothCamera::onDestroy() {
  if (Instance == this) Instance = nullptr;
}
