#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeProperty.h"
#include "engine/tween/TweenCallbacks.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class Node;

// What one frame of a plain running tween needs, packed into 96 bytes and kept in start order
// beside the list of running tweens, so that the update pass streams through memory instead of
// visiting 256-byte records by index.
//
// A lane is a copy: the record stays the truth, except for the elapsed time and the loop, which
// only the lane moves while the lane is loaded (a plain tween goes from loop to loop in its
// lane). The tween library hands the tween back to its record (kind Record, time and loop
// written back) before anything reads or changes the record, and the record's update loads the
// lane again once the tween is a plain running one. A tween that ends, or that has something
// rare about it (a delay still running, a pause, an update callback, a sequence, a punch, a
// shake, a path) is moved by its record.
struct TweenLane {
  enum class Kind : std::uint8_t {
    Record,         // moved by its record this frame
    Float,          // a float behind a setter
    OwnedFloat,     // a float behind a setter, on a node or component that must be alive
    NodeField,      // every axis of a local transform field, written in place
    NodeTransform,  // a world position or some axes: written through writeProperty
  };

  struct FloatValue {
    ObjectRegistry::Id owner;  // resolved in the world's registry; for OwnedFloat only
    float from, to;
    FloatSetter set;
  };
  struct Transform {
    NodeProperty property;
    AxisMask axes;
  };
  struct NodeValue {
    ObjectRegistry::Id node;  // resolved in the world's registry
    Vec3 from, to;
    union {
      Vec3 Node::*field;    // NodeField
      Transform transform;  // NodeTransform
    };
  };
  union Value {
    Value() : node() {}
    FloatValue value;
    NodeValue node;
  };

  // Loads the lane from a record, if the tween is a plain running one whose target (if any)
  // lives in `registry`; otherwise leaves the kind at Record. Either way `elapsed` is the
  // record's.
  void load(const TweenRecord& record, const ObjectRegistry& registry);

  // Lanes with the same key are moved by the same code: what they drive and how they ease.
  std::uint16_t runKey() const {
    return static_cast<std::uint16_t>(static_cast<unsigned>(kind) | static_cast<unsigned>(ease) << 8);
  }

  double elapsed = 0;
  double windowStart = 0;
  double windowEnd = -1;
  float delay = 0;
  float duration = 0;
  float inverseDuration = 0;
  TweenRecord::LoopDirection direction{0, 1};
  Kind kind = Kind::Record;
  Ease ease = Ease::Linear;
  bool unscaled = false;
  bool yoyo = false;
  std::int32_t loop = 0;
  std::int32_t loops = 1;
  Value data;
};

static_assert(sizeof(TweenLane) == 96, "a lane is what the update pass streams through: keep it small");

}  // namespace engine
