#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeProperty.h"
#include "engine/tween/PunchMotion.h"
#include "engine/tween/ShakeMotion.h"
#include "engine/tween/TweenCallbacks.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

enum class TweenKind : std::uint8_t { Vector, Float, Punch, Shake, Path, Sequence, Callback };

// One slot of the tween pool: timing, options, links into a sequence and what the tween
// drives. Internal to the tween library; game code holds Tween or TweenHandle.
struct alignas(128) TweenRecord {
  enum class State : std::uint8_t { Free, Alive, Dead };
  static constexpr std::int32_t kNone = -1;
  // Frame times are floats summed frame by frame: a tween whose duration the frames have
  // reached, up to this much rounding, has reached its end.
  static constexpr double kTimeEpsilon = 1e-5;

  // What each kind drives. The tween's given value sits in `to` (or the path) until the
  // tween starts and reads where its target stands. A kind's member is made active by
  // constructing it in place (all are trivially destructible).
  struct VectorData {
    Vec3 from, to;
    NodeProperty property;
    AxisMask axes;
    RotateMode rotateMode;
  };
  struct FloatData {
    float from, to;
    FloatSetter set;  // the getter is cold: read once, when the tween starts
  };
  struct PunchData {
    Vec3 origin;
    NodeProperty property;
    PunchMotion motion;
  };
  struct ShakeData {
    Vec3 origin;
    NodeProperty property;
    bool snapping;
    ShakeMotion motion;
  };
  struct PathData {
    std::uint32_t path;  // slot in the path pool
    NodeProperty property;
  };
  struct SequenceData {
    std::int32_t firstChild, lastChild;
    float lastAppendStart;  // where join() places the next child
    double previousTime;    // sequence time of the last render; -1 before the first
  };
  union Payload {
    Payload() : vector() {}
    VectorData vector;
    FloatData value;
    PunchData punch;
    ShakeData shake;
    PathData path;
    SequenceData sequence;
  };

  // What the record's own update reads, in the record's first two cache lines. Records sit on
  // 128-byte boundaries, so the two lines are one pair for the adjacent-line prefetch. Plain
  // running tweens are moved through their lanes instead (TweenLane), which copy what they need.
  double elapsed = 0;  // since the tween began, its delay included
  // The stretch of time after the delay, [windowStart, windowEnd), that stays in the current
  // loop short of the tween's end; kept by enterLoop() so a frame inside it needs no division.
  double windowStart = 0;
  double windowEnd = -1;  // closed until the tween has started
  float delay = 0;
  float duration = 0;
  float inverseDuration = 0;
  std::int32_t loops = 1;  // -1: forever
  std::int32_t loop = 0;   // the loop the last render was in
  std::int32_t parent = kNone;  // the sequence that drives this tween
  std::uint32_t generation = 1;
  State state = State::Free;
  TweenKind kind = TweenKind::Vector;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  bool playing = true;
  bool started = false;
  bool completed = false;
  bool unscaled = false;
  bool relative = false;
  bool isFrom = false;
  bool guarded = false;      // `target` must be alive for the tween to touch anything
  bool hasOnUpdate = false;  // spares the update pass a look at the cold end of the record
  Ref<Object> target;
  Payload data;

  // Siblings in a sequence, in insertion order, and the place in the parent's timeline.
  std::int32_t previous = kNone;
  std::int32_t next = kNone;
  float startInParent = 0;
  // Where a top-level tween's lane sits in Tweens' start-ordered list (see TweenLane).
  std::int32_t lane = kNone;

  // Cold: read when the tween starts or ends, or when hasOnUpdate says so.
  FloatGetter getter;
  TweenCallback onComplete;  // for a sequence callback: the callback itself
  TweenCallback onUpdate;

  // Makes `index` the current loop and fixes the stretch of time a frame may move in without
  // leaving it.
  void enterLoop(std::int32_t index) {
    loop = index;
    inverseDuration = duration > 0 ? 1 / duration : 0;
    loopWindow(index, duration, loops, windowStart, windowEnd);
  }

  // The loop arithmetic, one home for the record's update and the lanes' (see TweenLane), so
  // both put a tween at the same value for the same time. `t` is the time since the delay ended.
  //
  // The stretch [start, end) of `t` that stays in loop `index`, short of the tween's end.
  static void loopWindow(std::int32_t index, float duration, std::int32_t loops, double& start, double& end) {
    const double d = duration;
    start = index * d;
    end = start + d;
    if (loops >= 0 && d * loops - kTimeEpsilon < end) end = d * loops - kTimeEpsilon;
  }
  // Whether `t` reaches the end of the last loop.
  static bool reachesEnd(double t, float duration, std::int32_t loops) {
    const double d = duration;
    return d <= 0 || (loops >= 0 && t + kTimeEpsilon >= d * loops);
  }
  // The loop `t` falls in, short of the end, and the time within it as that loop runs.
  static double timeInLoopAt(double t, float duration, bool yoyo, std::int32_t& index) {
    const double d = duration;
    index = static_cast<std::int32_t>(std::floor(t / d));
    const double local = t - index * d;
    return yoyo && index % 2 == 1 ? d - local : local;
  }
  // Where loop `index` ends, in time within the loop: at the end, except for the backward runs
  // of a yoyo.
  static double loopEndTime(float duration, bool yoyo, std::int32_t index) {
    return yoyo && index % 2 == 1 ? 0.0 : static_cast<double>(duration);
  }

  // Whether the current loop runs from its end back to its start.
  bool runsBackward() const { return loopType == LoopType::Yoyo && (loop & 1) != 0; }

  // The time within the current loop, as the loop's direction runs, if `newElapsed` stays in
  // the window: the common case of a frame.
  bool timeInCurrentLoop(double newElapsed, double& local) const {
    const double t = newElapsed - delay;
    if (t < windowStart || t >= windowEnd) return false;
    local = LoopDirection::of(duration, runsBackward()).timeInLoop(t, windowStart);
    return true;
  }

  // Which way a loop runs, as numbers fixed when the loop is entered, so that a frame takes no
  // branch on it (which way a yoyo runs is no pattern a predictor learns).
  struct LoopDirection {
    float base;  // the time within the loop where it starts: 0, or its duration running back
    float sign;  // 1 forward, -1 back

    static LoopDirection of(float duration, bool backward) {
      return backward ? LoopDirection{duration, -1} : LoopDirection{0, 1};
    }
    // The time within the loop that starts at `loopStart`, `t` being the time since the delay.
    double timeInLoop(double t, double loopStart) const {
      return static_cast<double>(base) + static_cast<double>(sign) * (t - loopStart);
    }
  };
  // Progress 0..1 through a loop at `local` seconds into it; exactly 1 at its end.
  static float progressAt(double local, float duration, float inverseDuration) {
    return local >= duration ? 1.0f : static_cast<float>(local) * inverseDuration;
  }

  // The time the tween spans in its parent: its delay and every loop (one, for a tween
  // looping forever).
  double span() const { return delay + static_cast<double>(duration) * (loops < 0 ? 1 : loops); }
};

static_assert(offsetof(TweenRecord, data) + sizeof(TweenRecord::Payload) <= 128,
              "the update pass reads the first two cache lines: keep what it reads there");

}  // namespace engine
