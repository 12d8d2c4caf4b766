#pragma once

namespace engine {
class Node;
}  // namespace engine

// A node of its own under `visitor` for one of the camera's modifiers (a zoom ceiling, an
// offset, a forced framing): shown and hidden with the visitor, so the framing follows the
// visitor's visits without any rule of its own.
engine::Node& cameraCarrier(engine::Node& visitor, const char* name);
