#include "engine/tween/NodeProperty.h"

#include "engine/core/Node.h"

namespace engine {

Vec3 readProperty(const Node& node, NodeProperty property) {
  switch (property) {
    case NodeProperty::Position: return node.position();
    case NodeProperty::LocalPosition: return node.localPosition;
    case NodeProperty::LocalEulerAngles: return node.localEulerAngles;
    case NodeProperty::LocalScale: return node.localScale;
  }
  return {};
}

void writeProperty(Node& node, NodeProperty property, Vec3 value, AxisMask axes) {
  if (axes != kAllAxes) {
    Vec3 current = readProperty(node, property);
    if (!(axes & axisBit(Axis::X))) value.x = current.x;
    if (!(axes & axisBit(Axis::Y))) value.y = current.y;
    if (!(axes & axisBit(Axis::Z))) value.z = current.z;
  }
  switch (property) {
    case NodeProperty::Position: node.setPosition(value); break;
    case NodeProperty::LocalPosition: node.localPosition = value; break;
    case NodeProperty::LocalEulerAngles: node.localEulerAngles = value; break;
    case NodeProperty::LocalScale: node.localScale = value; break;
  }
}

Vec3 onAxis(Axis axis, float value) {
  Vec3 v;
  (axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z) = value;
  return v;
}

}  // namespace engine
