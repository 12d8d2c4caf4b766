/*
 * Copies a record into the lane that the update pass reads, choosing the lane's kind by what the
 * tween drives. Each early return leaves the kind at Record, so the record goes on moving the
 * tween.
 */
#include "engine/tween/TweenLane.h"

#include <new>

namespace engine {

void TweenLane::load(const TweenRecord& r, const ObjectRegistry& registry) {
  elapsed = r.elapsed;
  kind = Kind::Record;
  const bool plain = r.state == TweenRecord::State::Alive && r.parent == TweenRecord::kNone && r.playing &&
                     r.started && !r.hasOnUpdate;
  if (!plain || (r.kind != TweenKind::Float && r.kind != TweenKind::Vector)) return;
  // The lane resolves its target in the world's registry; a target from anywhere else stays
  // with its record, whose Ref knows where to look.
  ObjectRegistry::Id target;
  // Without a target, the id keeps its default value and the kind becomes Float, which needs no
  // owner.
  if (r.guarded) {
    const Object* object = r.target.get();
    if (!object || object->registry() != &registry) return;
    target = object->objectId();
  }

  windowStart = r.windowStart;
  windowEnd = r.windowEnd;
  delay = r.delay;
  duration = r.duration;
  inverseDuration = r.inverseDuration;
  ease = r.ease;
  unscaled = r.unscaled;
  // Holds for the record's current loop only: an odd yoyo loop runs from its duration down to 0.
  direction = TweenRecord::LoopDirection::of(r.duration, r.runsBackward());
  yoyo = r.loopType == LoopType::Yoyo;
  loop = r.loop;
  loops = r.loops;
  if (r.kind == TweenKind::Float) {
    const auto& f = r.data.value;
    ::new (&data.value) FloatValue{target, f.from, f.to, f.set};
    kind = r.guarded ? Kind::OwnedFloat : Kind::Float;
    return;
  }
  const auto& v = r.data.vector;
  ::new (&data.node) NodeValue{target, v.from, v.to, {}};
  // Writing in place replaces the whole vector, so a tween of some axes must not take this way.
  Vec3 Node::*field = v.axes == kAllAxes ? localField(v.property) : nullptr;
  if (field) {
    data.node.field = field;
    kind = Kind::NodeField;
  } else {
    data.node.transform = {v.property, v.axes};
    kind = Kind::NodeTransform;
  }
}

}  // namespace engine
