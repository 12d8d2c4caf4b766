/*
 * Reads and writes one transform property of a node by way of a pointer to member. Local
 * properties resolve to a field that is accessed directly; the world position resolves to null,
 * which sends both reading and writing through the node's position methods.
 */
#include "engine/tween/NodeProperty.h"

#include "engine/core/Node.h"

namespace engine {

Vec3 Node::*localField(NodeProperty property) {
  switch (property) {
    case NodeProperty::Position: return nullptr;
    case NodeProperty::LocalPosition: return &Node::localPosition;
    case NodeProperty::LocalEulerAngles: return &Node::localEulerAngles;
    case NodeProperty::LocalScale: return &Node::localScale;
  }
  return nullptr;
}

Vec3 readProperty(const Node& node, NodeProperty property) {
  Vec3 Node::*field = localField(property);
  return field ? node.*field : node.position();
}

void writeProperty(Node& node, NodeProperty property, Vec3 value, AxisMask axes) {
  // With only X in the mask, value (5, 0, 0) over current (1, 2, 3) writes (5, 2, 3).
  if (axes != kAllAxes) {
    Vec3 current = readProperty(node, property);
    if (!(axes & axisBit(Axis::X))) value.x = current.x;
    if (!(axes & axisBit(Axis::Y))) value.y = current.y;
    if (!(axes & axisBit(Axis::Z))) value.z = current.z;
  }
  if (Vec3 Node::*field = localField(property))
    node.*field = value;
  else
    node.setPosition(value);
}

Vec3 onAxis(Axis axis, float value) {
  Vec3 v;
  (axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z) = value;
  return v;
}

}  // namespace engine
