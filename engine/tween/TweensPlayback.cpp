// How a tween moves to a point in its time: starting, loops, rendering values, sequences.
#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Between.h"
#include "engine/tween/GuardedCall.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

constexpr double kTimeEpsilon = TweenRecord::kTimeEpsilon;

float shortestTurn(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

Vec3 snapped(Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

}  // namespace

// One frame of the top-level tween at `position` in start order, through its record, for a
// tween that its lane does not move this frame. Plain running tweens go back to their lanes.
void Tweens::updateRecord(std::size_t position, float scaledDelta, float unscaledDelta) {
  const std::uint32_t index = active_[position];
  TweenRecord& r = records_[index];
  if (r.state != TweenRecord::State::Alive || r.parent != TweenRecord::kNone || !r.playing) return;
  const float dt = r.unscaled ? unscaledDelta : scaledDelta;
  if (dt <= 0 && r.started) return;
  const double elapsed = r.elapsed + dt;
  double local = 0;
  // Tweens that no lane takes (punches, shakes, paths) moving on within their loop.
  if (r.started && !r.hasOnUpdate && r.kind != TweenKind::Sequence && r.timeInCurrentLoop(elapsed, local)) {
    r.elapsed = elapsed;
    if (!guardedCall([&] { return render(r, local); }, false)) markDead(r);
  } else {
    advance(index, elapsed, false);
  }
  // Callbacks may have started tweens and moved the lanes: index them afresh.
  lanes_[position].load(r, world_.registry());
}

// Moves a top-level tween and ends it when it finished or lost its target. A callback that
// throws ends its tween too: it is logged and the frame goes on.
void Tweens::advance(std::uint32_t index, double elapsed, bool toEnd) {
  ++busy_;
  const Step step = guardedCall([&] { return seek(index, elapsed, toEnd); }, Step::Lost);
  --busy_;
  if (step == Step::Finished || step == Step::Lost) markDead(records_[index]);
}

Tweens::Step Tweens::seek(std::uint32_t index, double elapsed, bool toEnd) {
  TweenRecord& r = records_[index];
  r.elapsed = elapsed;
  const bool due = toEnd || elapsed + kTimeEpsilon >= r.delay;
  if (!r.started) {
    if (!due && !r.isFrom) return Step::Waiting;
    if (!begin(r)) return Step::Lost;
    if (!due) return render(r, 0) ? Step::Waiting : Step::Lost;
  }

  const double t = std::max(0.0, elapsed - r.delay);
  const bool end = toEnd || TweenRecord::reachesEnd(t, r.duration, r.loops);
  const bool yoyo = r.loopType == LoopType::Yoyo;
  std::int32_t loop = r.loop;
  double local = 0;  // time within the loop, as the loop's direction runs
  if (end) {
    if (r.loops >= 0) loop = std::max(0, r.loops - 1);
    local = TweenRecord::loopEndTime(r.duration, yoyo, loop);
  } else if (!r.timeInCurrentLoop(elapsed, local)) {
    local = TweenRecord::timeInLoopAt(t, r.duration, yoyo, loop);
  }

  if (loop > r.loop) {
    // Finish the loop that was left, so a sequence's last callbacks are not skipped.
    if (!render(r, TweenRecord::loopEndTime(r.duration, yoyo, r.loop))) return Step::Lost;
    return continueIntoLoop(r, loop, local, end);
  }
  if (loop != r.loop) r.enterLoop(loop);
  return renderFrame(r, local, end);
}

// The rest of a frame that left a loop for `loop`, once the left loop's end is rendered: a
// restarting sequence comes back to its start before the new run.
Tweens::Step Tweens::continueIntoLoop(TweenRecord& r, std::int32_t loop, double local, bool end) {
  if (r.state != TweenRecord::State::Alive) return Step::Stopped;
  if (r.kind == TweenKind::Sequence && r.loopType == LoopType::Restart) rewindChildren(r);
  r.enterLoop(loop);
  return renderFrame(r, local, end);
}

// Renders a frame at `local` in the current loop, then its update and completion callbacks.
Tweens::Step Tweens::renderFrame(TweenRecord& r, double local, bool end) {
  if (!render(r, local)) return Step::Lost;
  if (r.state != TweenRecord::State::Alive) return Step::Stopped;
  if (r.hasOnUpdate) {
    r.onUpdate();
    if (r.state != TweenRecord::State::Alive) return Step::Stopped;
  }
  if (!end) {
    r.completed = false;
    return Step::Running;
  }
  if (!r.completed) {
    r.completed = true;
    if (r.onComplete) r.onComplete();
  }
  return r.state == TweenRecord::State::Alive ? Step::Finished : Step::Stopped;
}

// Reads where the target stands and fixes the tween's start and end from it.
bool Tweens::begin(TweenRecord& r) {
  Object* target = r.guarded ? r.target.get() : nullptr;
  if (r.guarded && !target) return false;
  // Only node kinds have a node for a target; a float tween's target may be a component.
  auto node = [target]() -> Node& { return *static_cast<Node*>(target); };
  switch (r.kind) {
    case TweenKind::Vector: {
      auto& v = r.data.vector;
      const Vec3 current = readProperty(node(), v.property);
      const Vec3 given = r.relative ? current + v.to : v.to;
      v.from = r.isFrom ? given : current;
      v.to = r.isFrom ? current : given;
      if (v.property == NodeProperty::LocalEulerAngles && v.rotateMode == RotateMode::Fast)
        v.to = v.from + Vec3{shortestTurn(v.to.x - v.from.x), shortestTurn(v.to.y - v.from.y),
                             shortestTurn(v.to.z - v.from.z)};
      break;
    }
    case TweenKind::Float: {
      auto& f = r.data.value;
      const float current = r.getter();
      const float given = r.relative ? current + f.to : f.to;
      f.from = r.isFrom ? given : current;
      f.to = r.isFrom ? current : given;
      break;
    }
    case TweenKind::Punch:
      r.data.punch.origin = readProperty(node(), r.data.punch.property);
      break;
    case TweenKind::Shake:
      r.data.shake.origin = readProperty(node(), r.data.shake.property);
      break;
    case TweenKind::Path: {
      const Vec3 start = readProperty(node(), r.data.path.property);
      paths_[r.data.path.path].begin(start, r.relative ? start : Vec3{});
      break;
    }
    case TweenKind::Sequence:
      r.data.sequence.previousTime = -1;
      break;
    case TweenKind::Callback:
      break;
  }
  r.started = true;
  r.enterLoop(0);
  return true;
}

// Puts the target where the tween is at `local` seconds into a loop; false once the target
// is gone.
__attribute__((always_inline)) inline bool Tweens::render(TweenRecord& r, double local) {
  Object* target = r.guarded ? r.target.get() : nullptr;
  if (r.guarded && !target) return false;
  // Only node kinds have a node for a target; a float tween's target may be a component.
  auto node = [target]() -> Node& { return *static_cast<Node*>(target); };
  const float e = evaluateEase(r.ease, TweenRecord::progressAt(local, r.duration, r.inverseDuration));
  switch (r.kind) {
    case TweenKind::Vector: {
      const auto& v = r.data.vector;
      writeProperty(node(), v.property, between(v.from, v.to, e), v.axes);
      break;
    }
    case TweenKind::Float:
      r.data.value.set(between(r.data.value.from, r.data.value.to, e));
      break;
    case TweenKind::Punch: {
      const auto& p = r.data.punch;
      writeProperty(node(), p.property, p.origin + p.motion.offsetAt(e), kAllAxes);
      break;
    }
    case TweenKind::Shake: {
      const auto& k = r.data.shake;
      const Vec3 value = k.origin + k.motion.offsetAt(e);
      writeProperty(node(), k.property, k.snapping ? snapped(value) : value, kAllAxes);
      break;
    }
    case TweenKind::Path:
      writeProperty(node(), r.data.path.property, paths_[r.data.path.path].pointAt(e), kAllAxes);
      break;
    case TweenKind::Sequence:
      // A linear timeline keeps its time exact, so children start exactly where placed.
      renderSequence(r, r.ease == Ease::Linear ? local : static_cast<double>(e) * r.duration);
      break;
    case TweenKind::Callback:
      break;
  }
  return true;
}

// Children run in the order they were added; when the sequence runs backward they run in
// the reverse order, so that of two children on one value the earlier one has the last word.
void Tweens::renderSequence(TweenRecord& seq, double time) {
  auto& s = seq.data.sequence;
  const double previous = s.previousTime;
  s.previousTime = time;
  const bool backward = time < previous;
  for (std::int32_t c = backward ? s.lastChild : s.firstChild; c != TweenRecord::kNone;) {
    TweenRecord& child = records_[static_cast<std::uint32_t>(c)];
    const std::int32_t following = backward ? child.previous : child.next;
    renderChild(static_cast<std::uint32_t>(c), child, previous, time);
    if (seq.state != TweenRecord::State::Alive) return;  // a callback ended the sequence
    c = following;
  }
}

void Tweens::renderChild(std::uint32_t index, TweenRecord& child, double previous, double time) {
  if (child.state != TweenRecord::State::Alive) return;
  const double at = child.startInParent;
  if (child.kind == TweenKind::Callback) {
    const bool crossed = (previous < at && at <= time) || (time <= at && at < previous);
    if (crossed && child.onComplete) child.onComplete();
    return;
  }
  if (time < at && !child.started) return;  // not reached yet: it has not read its start
  const double local = std::clamp(time - at, 0.0, child.span());
  if (child.started && local == child.elapsed) return;  // a finished child leaves its value alone
  if (seek(index, local, false) == Step::Lost) markDead(child);
}

// Back to the start, latest child first, so that each value ends at its first child's start.
void Tweens::rewindChildren(TweenRecord& seq) {
  for (std::int32_t c = seq.data.sequence.lastChild; c != TweenRecord::kNone;) {
    TweenRecord& child = records_[static_cast<std::uint32_t>(c)];
    const std::int32_t previous = child.previous;
    if (child.state == TweenRecord::State::Alive && child.started && child.kind != TweenKind::Callback &&
        seek(static_cast<std::uint32_t>(c), 0, false) == Step::Lost)
      markDead(child);
    if (seq.state != TweenRecord::State::Alive) return;
    c = previous;
  }
  seq.data.sequence.previousTime = -1;
}

}  // namespace engine
