// The frame's update pass: plain running tweens move through their lanes, in start order, and
// everything else through its record.
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Between.h"
#include "engine/tween/GuardedCall.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// How the generic step eases: by the lane's own ease.
struct LaneEase {
  __attribute__((always_inline)) float operator()(const TweenLane& lane, float progress) const {
    return evaluateEase(lane.ease, progress);
  }
};

// How a run's step eases: by the run's curve, known at compile time.
template <class Curve>
struct RunEase {
  Curve curve;
  __attribute__((always_inline)) float operator()(const TweenLane&, float progress) const {
    return clampedCurve(curve, progress);
  }
};

}  // namespace

// Puts a lane's target at the eased fraction `e`; false when that ended the tween: a lost target
// or a setter that throws ends it as its record's update would.
template <TweenLane::Kind kind>
__attribute__((always_inline)) inline bool Tweens::writeLaneAs(std::size_t position, float e) {
  const TweenLane& lane = lanes_[position];
  const ObjectRegistry& registry = world_.registry();
  if constexpr (kind == TweenLane::Kind::Float || kind == TweenLane::Kind::OwnedFloat) {
    if (kind == TweenLane::Kind::OwnedFloat && !registry.get(lane.data.value.owner)) {
      loseLane(position);
      return false;
    }
    // Called from a copy: a setter that starts tweens may move the lanes, and the lane with them.
    const FloatSetter set = lane.data.value.set;
    const float value = between(lane.data.value.from, lane.data.value.to, e);
    if (guardedCall([&] { return set(value), true; }, false)) return true;
  } else {
    const auto& v = lane.data.node;
    if (Object* node = registry.get(v.node)) {
      const Vec3 value = between(v.from, v.to, e);
      if constexpr (kind == TweenLane::Kind::NodeField)
        static_cast<Node*>(node)->*v.field = value;
      else
        writeProperty(*static_cast<Node*>(node), v.transform.property, value, v.transform.axes);
      return true;
    }
  }
  loseLane(position);
  return false;
}

__attribute__((always_inline)) inline bool Tweens::writeLane(std::size_t position, float e) {
  switch (lanes_[position].kind) {
    case TweenLane::Kind::Float: return writeLaneAs<TweenLane::Kind::Float>(position, e);
    case TweenLane::Kind::OwnedFloat: return writeLaneAs<TweenLane::Kind::OwnedFloat>(position, e);
    case TweenLane::Kind::NodeField: return writeLaneAs<TweenLane::Kind::NodeField>(position, e);
    case TweenLane::Kind::NodeTransform: return writeLaneAs<TweenLane::Kind::NodeTransform>(position, e);
    case TweenLane::Kind::Record: break;
  }
  return true;
}

// One frame of a loaded lane; false, without a change, when the record takes the frame (the
// tween ends, or its time went where no lane follows).
template <class EaseAt, class Write>
__attribute__((always_inline)) inline bool Tweens::stepLane(std::size_t position, const FrameTimes& times,
                                                            EaseAt easeAt, Write write) {
  // Indexed afresh for each tween: a callback that starts tweens may move the lanes.
  TweenLane& lane = lanes_[position];
  const float dt = times.delta[lane.unscaled];
  if (times.someStandStill && dt <= 0) return true;
  const double elapsed = lane.elapsed + dt;
  const double t = elapsed - lane.delay;
  if (t < lane.windowStart) return false;
  if (t >= lane.windowEnd) return crossLoop(position, t, elapsed);
  lane.elapsed = elapsed;
  const double local = lane.direction.timeInLoop(t, lane.windowStart);
  write(position, easeAt(lane, TweenRecord::progressAt(local, lane.duration, lane.inverseDuration)));
  return true;
}

__attribute__((always_inline)) inline bool Tweens::updateLane(std::size_t position, const FrameTimes& times) {
  const auto write = [this](std::size_t at, float e) __attribute__((always_inline)) { return writeLane(at, e); };
  return stepLane(position, times, LaneEase{}, write);
}

template <TweenLane::Kind kind, class EaseAt>
std::size_t Tweens::runLanesOf(std::size_t first, std::size_t end, const FrameTimes& times, EaseAt easeAt) {
  const auto write = [this](std::size_t at, float e) __attribute__((always_inline)) { return writeLaneAs<kind>(at, e); };
  const std::uint16_t key = lanes_[first].runKey();
  std::size_t i = first;
  for (; i < end && lanes_[i].runKey() == key; ++i)
    if (!stepLane(i, times, easeAt, write)) updateByRecord(i, times);
  return i;
}

// Lanes from `first` on while they keep its kind and ease; returns where the run stopped.
std::size_t Tweens::runLanes(std::size_t first, std::size_t end, const FrameTimes& times) {
  const TweenLane::Kind kind = lanes_[first].kind;
  return withCurve(lanes_[first].ease, [&](auto curve) {
    const RunEase<decltype(curve)> ease{curve};
    switch (kind) {
      case TweenLane::Kind::Float: return runLanesOf<TweenLane::Kind::Float>(first, end, times, ease);
      case TweenLane::Kind::OwnedFloat: return runLanesOf<TweenLane::Kind::OwnedFloat>(first, end, times, ease);
      case TweenLane::Kind::NodeField: return runLanesOf<TweenLane::Kind::NodeField>(first, end, times, ease);
      case TweenLane::Kind::NodeTransform: return runLanesOf<TweenLane::Kind::NodeTransform>(first, end, times, ease);
      case TweenLane::Kind::Record: break;
    }
    return first;
  });
}

void Tweens::updateByRecord(std::size_t position, const FrameTimes& times) {
  leaveLane(records_[active_[position]]);
  updateRecord(position, times.delta[0], times.delta[1]);
}

void Tweens::afterUpdate() {
  // One frame's times for the whole pass: nothing a tween calls changes the frame it runs in.
  const Time& time = world_.time();
  const FrameTimes times{{time.deltaTime, time.unscaledDeltaTime},
                         time.deltaTime <= 0 || time.unscaledDeltaTime <= 0};
  ++busy_;
  // Tweens started by callbacks during the pass wait for the next frame.
  const std::size_t n = lanes_.size();
  for (std::size_t i = 0; i < n;) {
    // Neighbours of one kind and one ease go as a run, with both switches taken once.
    const TweenLane& lane = lanes_[i];
    if (lane.kind != TweenLane::Kind::Record && i + 1 < n && lanes_[i + 1].runKey() == lane.runKey()) {
      i = runLanes(i, n, times);
      continue;
    }
    if (lane.kind == TweenLane::Kind::Record || !updateLane(i, times)) updateByRecord(i, times);
    ++i;
  }
  --busy_;
  compact();
}

// A frame that takes a lane's tween past the end of its loop into a later one, short of the
// tween's end: the left loop's end value, then the new loop, as the record's update does it.
// False, without a change, for anything else, which the record takes.
bool Tweens::crossLoop(std::size_t position, double t, double elapsed) {
  TweenLane& lane = lanes_[position];
  if (TweenRecord::reachesEnd(t, lane.duration, lane.loops)) return false;
  std::int32_t loop = 0;
  const double local = TweenRecord::timeInLoopAt(t, lane.duration, lane.yoyo, loop);
  if (loop <= lane.loop) return false;
  const float leftEnd = TweenRecord::progressAt(TweenRecord::loopEndTime(lane.duration, lane.yoyo, lane.loop),
                                                lane.duration, lane.inverseDuration);
  // The lane is in the new loop before the setter runs, so that a setter that reaches for its
  // own tween finds the record there.
  lane.elapsed = elapsed;
  lane.loop = loop;
  TweenRecord::loopWindow(loop, lane.duration, lane.loops, lane.windowStart, lane.windowEnd);
  lane.direction = TweenRecord::LoopDirection::of(lane.duration, lane.yoyo && loop % 2 == 1);
  if (!writeLane(position, evaluateEase(lane.ease, leftEnd))) return true;
  TweenLane& now = lanes_[position];  // the setter may have moved the lanes
  if (now.kind == TweenLane::Kind::Record) {
    // The setter changed its own tween: the record finishes the frame with the change.
    TweenRecord& r = records_[active_[position]];
    const Step step = guardedCall([&] { return continueIntoLoop(r, loop, local, false); }, Step::Lost);
    if (step == Step::Finished || step == Step::Lost) markDead(r);
    return true;
  }
  writeLane(position, evaluateEase(now.ease, TweenRecord::progressAt(local, now.duration, now.inverseDuration)));
  return true;
}

// Ends the tween whose lane sits at `position`: its target is gone or its setter threw.
void Tweens::loseLane(std::size_t position) { markDead(records_[active_[position]]); }

}  // namespace engine
