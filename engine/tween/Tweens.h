#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/SlotPool.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenLane.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/WaypointPath.h"

namespace engine {

class Node;
class Object;
class World;

// The world's tweens: a pool updated once a frame, in step 6 after the delayed calls. Get it
// with Tweens::of(world); it registers itself as a frame system.
//
// Every tween that touches a node or component holds it by Ref: once the target is destroyed
// the tween dies quietly at its next update, without callbacks. Tweens update in the order
// they were started, so of two tweens on one value the later one wins.
//
// Modules that own a faded value add their fade on top of floatTo, in one line:
//   Tween fadeAlpha(Tweens& t, SpriteRenderer& s, float a, float d) { return t.floatTo<&SpriteRenderer::alpha, &SpriteRenderer::setAlpha>(s, a, d); }
class Tweens : public FrameSystem {
 public:
  explicit Tweens(World& world, std::size_t capacity = 256);
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // Node tweens. Each reads where the node stands when it starts (after its delay).
  Tween moveTo(Node& node, Vec3 target, float duration, Space space = Space::World);
  Tween moveAxisTo(Node& node, Axis axis, float target, float duration, Space space = Space::World);
  // From where the node stands through every waypoint, at one speed along the path's length.
  // At most WaypointPath::kMaxWaypoints points.
  Tween pathTo(Node& node, std::span<const Vec3> waypoints, float duration, PathType type = PathType::Linear,
               Space space = Space::World);
  Tween pathTo(Node& node, std::initializer_list<Vec3> waypoints, float duration, PathType type = PathType::Linear,
               Space space = Space::World);
  Tween rotateTo(Node& node, Vec3 eulerAngles, float duration, RotateMode mode = RotateMode::Fast);
  Tween rotateZTo(Node& node, float degrees, float duration, RotateMode mode = RotateMode::Fast);
  Tween scaleTo(Node& node, Vec3 scale, float duration);
  // Kicks the local scale by `strength` and swings back to where it was; `vibrato` is swings
  // per second, `elasticity` (0..1) how far the back swings go.
  Tween punchScale(Node& node, Vec3 strength, float duration, int vibrato = 10, float elasticity = 1);
  // Shakes the local position and returns it to where it was. `randomness` (degrees) is how
  // far each shake may turn from the opposite of the last; directions come from the world's
  // seeded random source.
  Tween shakePosition(Node& node, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
  Tween shakePosition(Node& node, float duration, float strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);

  // Any float. The getter is read once, when the tween starts; the setter gets every value.
  // With `owner`, the tween dies untouched once that node or component is destroyed.
  Tween floatTo(FloatGetter get, FloatSetter set, float target, float duration);
  Tween floatTo(Object& owner, FloatGetter get, FloatSetter set, float target, float duration);
  // A value of a node or component read and written by its own member functions:
  //   tweens.floatTo<&Dial::value, &Dial::setValue>(dial, 1, 0.5f)
  template <auto Get, auto Set, class T>
  Tween floatTo(T& owner, float target, float duration) {
    return floatTo(owner, [&owner] { return (owner.*Get)(); }, [&owner](float v) { (owner.*Set)(v); }, target,
                   duration);
  }

  Sequence sequence();

  // The world's tween service, made on first use.
  static Tweens& of(World& world);

  // Control by handle; a stale handle does nothing. A tween inside a sequence is controlled
  // through its sequence: these calls leave it alone.
  bool isActive(TweenHandle handle) const;
  bool isPlaying(TweenHandle handle) const;
  void pause(TweenHandle handle);
  void play(TweenHandle handle);
  void kill(TweenHandle handle, bool complete = false);
  void complete(TweenHandle handle);
  // Every tween started on this node or component (not those inside sequences); returns how many.
  int killTarget(const Object& target, bool complete = false);
  int killAll(bool complete = false);
  // Stops and discards every tween, without callbacks.
  void clear();

  std::size_t activeCount() const;
  // Grows the pools so that `count` tweens can run without allocating.
  void reserve(std::size_t count);

  void afterUpdate() override;

 private:
  friend class Tween;
  friend class Sequence;
  enum class Step { Waiting, Running, Finished, Stopped, Lost };
  enum class Placement { Append, Join, Insert };

  // The record behind a live handle. The non-const form is for reading or changing the record:
  // it hands the tween back from its lane first.
  TweenRecord* find(TweenHandle handle);
  const TweenRecord* find(TweenHandle handle) const;
  TweenRecord* lookUp(TweenHandle handle) const;
  TweenHandle handleOf(std::uint32_t index) { return {index, records_[index].generation}; }
  std::uint32_t create(TweenKind kind, Object* target, float duration);
  Tween vectorTween(Node& node, NodeProperty property, AxisMask axes, Vec3 target, float duration,
                    RotateMode mode = RotateMode::Fast);

  void updateRecord(std::size_t position, float scaledDelta, float unscaledDelta);
  // The frame's time steps, scaled and unscaled (indexed by TweenLane::unscaled).
  struct FrameTimes {
    float delta[2];
    bool someStandStill;  // a step is 0: the tweens on it hold
  };
  std::size_t runLanes(std::size_t first, std::size_t end, const FrameTimes& times);
  template <TweenLane::Kind kind, class EaseAt>
  std::size_t runLanesOf(std::size_t first, std::size_t end, const FrameTimes& times, EaseAt easeAt);
  template <class EaseAt, class Write>
  bool stepLane(std::size_t position, const FrameTimes& times, EaseAt easeAt, Write write);
  bool updateLane(std::size_t position, const FrameTimes& times);
  void updateByRecord(std::size_t position, const FrameTimes& times);
  template <TweenLane::Kind kind>
  bool writeLaneAs(std::size_t position, float eased);
  bool writeLane(std::size_t position, float eased);
  bool crossLoop(std::size_t position, double t, double elapsed);
  void loseLane(std::size_t position);
  void leaveLane(TweenRecord& record);
  void advance(std::uint32_t index, double elapsed, bool toEnd);
  Step seek(std::uint32_t index, double elapsed, bool toEnd);
  Step continueIntoLoop(TweenRecord& record, std::int32_t loop, double local, bool end);
  Step renderFrame(TweenRecord& record, double local, bool end);
  bool begin(TweenRecord& record);
  bool render(TweenRecord& record, double local);
  void renderSequence(TweenRecord& sequence, double time);
  void renderChild(std::uint32_t index, TweenRecord& child, double previous, double time);
  void rewindChildren(TweenRecord& sequence);
  void markDead(TweenRecord& record);
  void release(std::uint32_t index);
  void compact();
  template <class F>
  int forEachTopLevel(F&& f);

  void addChild(TweenHandle sequence, TweenHandle child, Placement placement, float time);
  void addCallback(TweenHandle sequence, TweenCallback callback, Placement placement, float time);
  void appendInterval(TweenHandle sequence, float seconds);

  World& world_;
  SlotPool<TweenRecord> records_;
  SlotPool<WaypointPath, 16> paths_;
  std::vector<std::uint32_t> active_;  // top-level tweens in start order; dead ones until compact()
  std::vector<TweenLane> lanes_;       // beside active_, one for one
  bool needsCompact_ = false;  // a tween died or joined a sequence since the last compact()
  int busy_ = 0;  // depth of tween moves under way; slots are reclaimed only at 0
};

}  // namespace engine
