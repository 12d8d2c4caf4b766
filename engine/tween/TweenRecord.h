#pragma once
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
    FloatSetter set;  // first: read every frame, near the record's hot fields
    FloatGetter get;
  };
  struct OscillationData {
    Vec3 origin;
    NodeProperty property;
    bool snapping;
    PunchMotion punch;  // one of the two, by kind; both fit within the float tween's size
    ShakeMotion shake;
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
    OscillationData oscillation;
    PathData path;
    SequenceData sequence;
  };

  // Hot: what the update pass reads, laid out to fit the record's first two cache lines
  // together with the payload. The record is 256 bytes on a 128-byte boundary, so those two
  // lines are one pair for the hardware's adjacent-line prefetch.
  double elapsed = 0;  // since the tween began, its delay included
  float delay = 0;
  float duration = 0;
  std::int32_t loops = 1;  // -1: forever
  std::int32_t loop = 0;   // the loop the last render was in
  std::uint32_t generation = 1;
  std::int32_t parent = kNone;  // the sequence that drives this tween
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

  // Cold: read when the tween ends, or when hasOnUpdate says so.
  TweenCallback onComplete;  // for a sequence callback: the callback itself
  TweenCallback onUpdate;

  // The time within the loop the tween was last in, if `elapsed` still falls inside that loop
  // short of the tween's end: the common case of a frame, answered without a division.
  bool timeInCurrentLoop(double newElapsed, double& local) const {
    const double t = newElapsed - delay;
    const double d = duration;
    const double loopStart = loop * d;
    if (t < loopStart || t >= loopStart + d || (loops >= 0 && t + kTimeEpsilon >= d * loops)) return false;
    local = t - loopStart;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) local = d - local;
    return true;
  }

  // The time the tween spans in its parent: its delay and every loop (one, for a tween
  // looping forever).
  double span() const { return delay + static_cast<double>(duration) * (loops < 0 ? 1 : loops); }
};

static_assert(sizeof(TweenRecord) == 256, "keep the record at four cache lines: see its layout");

}  // namespace engine
