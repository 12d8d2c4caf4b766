// The frame's update pass: plain running tweens move through their lanes, in start order, and
// everything else through its record.
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Between.h"
#include "engine/tween/GuardedCall.h"
#include "engine/tween/Tweens.h"

namespace engine {

// One frame of a loaded lane; false, without a change, when the frame leaves the lane's loop
// (the record takes the tween from there). A lost target or a setter that throws ends the
// tween as its record's update would.
__attribute__((always_inline)) inline bool Tweens::updateLane(std::size_t position, const FrameTimes& times) {
  // Indexed afresh for each tween: a callback that starts tweens may move the lanes.
  TweenLane& lane = lanes_[position];
  const float dt = times.delta[lane.unscaled];
  if (times.someStandStill && dt <= 0) return true;
  const double elapsed = lane.elapsed + dt;
  const double t = elapsed - lane.delay;
  if (t < lane.windowStart || t >= lane.windowEnd) return false;
  lane.elapsed = elapsed;
  const double local = lane.direction.timeInLoop(t, lane.windowStart);
  const float e = evaluateEase(lane.ease, TweenRecord::progressAt(local, lane.duration, lane.inverseDuration));
  const ObjectRegistry& registry = world_.registry();
  const auto lost = [&] { loseLane(position); };
  switch (lane.kind) {
    case TweenLane::Kind::OwnedFloat:
      if (!registry.get(lane.data.value.owner)) {
        lost();
        break;
      }
      [[fallthrough]];
    case TweenLane::Kind::Float: {
      // Called from a copy: a setter that starts tweens may move the lanes, and the lane with them.
      const FloatSetter set = lane.data.value.set;
      const float value = between(lane.data.value.from, lane.data.value.to, e);
      if (!guardedCall([&] { return set(value), true; }, false)) lost();
      break;
    }
    case TweenLane::Kind::NodeField: {
      const auto& v = lane.data.node;
      Object* node = registry.get(v.node);
      if (!node) {
        lost();
        break;
      }
      static_cast<Node*>(node)->*v.field = between(v.from, v.to, e);
      break;
    }
    case TweenLane::Kind::NodeTransform: {
      const auto& v = lane.data.node;
      Object* node = registry.get(v.node);
      if (!node) {
        lost();
        break;
      }
      writeProperty(*static_cast<Node*>(node), v.transform.property, between(v.from, v.to, e), v.transform.axes);
      break;
    }
    case TweenLane::Kind::Record:
      break;
  }
  return true;
}

void Tweens::afterUpdate() {
  // One frame's times for the whole pass: nothing a tween calls changes the frame it runs in.
  const Time& time = world_.time();
  const FrameTimes times{{time.deltaTime, time.unscaledDeltaTime}, time.deltaTime <= 0 || time.unscaledDeltaTime <= 0};
  ++busy_;
  // Tweens started by callbacks during the pass wait for the next frame.
  const std::size_t n = lanes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (lanes_[i].kind != TweenLane::Kind::Record && updateLane(i, times)) continue;
    leaveLane(records_[active_[i]]);
    updateRecord(i, times.delta[0], times.delta[1]);
  }
  --busy_;
  compact();
}

// Ends the tween whose lane sits at `position`: its target is gone or its setter threw.
void Tweens::loseLane(std::size_t position) { markDead(records_[active_[position]]); }

// Hands a tween back to its record before the record is read or changed: the lane's time is
// the tween's time, and the record's update loads the lane again when the tween is plain.
void Tweens::leaveLane(TweenRecord& r) {
  if (r.lane == TweenRecord::kNone) return;
  TweenLane& lane = lanes_[static_cast<std::size_t>(r.lane)];
  if (lane.kind == TweenLane::Kind::Record) return;
  r.elapsed = lane.elapsed;
  lane.kind = TweenLane::Kind::Record;
}

}  // namespace engine
