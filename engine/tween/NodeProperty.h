#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class Node;

// The transform field a node tween drives, and which of its axes.
enum class NodeProperty : std::uint8_t { Position, LocalPosition, LocalEulerAngles, LocalScale };

using AxisMask = std::uint8_t;
inline constexpr AxisMask kAllAxes = 7;
constexpr AxisMask axisBit(Axis axis) { return static_cast<AxisMask>(1u << static_cast<unsigned>(axis)); }
constexpr NodeProperty positionProperty(Space space) {
  return space == Space::World ? NodeProperty::Position : NodeProperty::LocalPosition;
}

Vec3 readProperty(const Node& node, NodeProperty property);
// The node's own field behind a local property; null for the world position, which is
// computed through the parents.
Vec3 Node::*localField(NodeProperty property);
// Writes only the axes in `axes`; the others keep their current values.
void writeProperty(Node& node, NodeProperty property, Vec3 value, AxisMask axes);

// A vector whose `axis` component is `value` and whose other components are 0.
Vec3 onAxis(Axis axis, float value);

}  // namespace engine
