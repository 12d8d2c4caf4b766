/*
 * Creates the child in the visitor's own world and scene; callers add the camera modifier.
 */
#include "content/scenes/visitors/CameraCarrier.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

engine::Node& cameraCarrier(engine::Node& visitor, const char* name) {
  return visitor.world().createNode(name, &visitor, visitor.scene());
}
