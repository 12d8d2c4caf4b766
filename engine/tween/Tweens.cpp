/*
 * Creates tweens in a pool of records, links them into sequences and ends them in two steps.
 * create() gives a tween a slot and an entry at the same position in active_ and lanes_, and the
 * two lists must stay in step. Calls by handle go through find(), which rejects stale generations
 * and, in its non-const form, takes the time back from the lane. Ending a tween marks it dead and
 * changes its generation at once; its slot returns to the pool only in compact(), which also drops
 * sequence children from the lists.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {

Tweens::Tweens(World& world, std::size_t capacity) : world_(world) {
  reserve(capacity);
  world_.addSystem(this);
}

// Undoes the constructor's registration, so the world keeps no pointer to a destroyed system.
Tweens::~Tweens() { world_.removeSystem(this); }

Tweens& Tweens::of(World& world) { return world.ensureService<Tweens>(); }

void Tweens::reserve(std::size_t count) {
  records_.reserve(count);
  // Every slot in use appears at most once in active_, so this much room never runs out.
  active_.reserve(records_.capacity());
  lanes_.reserve(records_.capacity());
}

// ---- creation ------------------------------------------------------------------------------

std::uint32_t Tweens::create(TweenKind kind, Object* target, float duration) {
  const std::uint32_t index = records_.acquire();
  TweenRecord& r = records_[index];
  // The generation must survive the reset below. A slot's first tween has generation 1 and its end
  // makes that 2; going back to 1 would make the first tween's old handle valid again.
  const std::uint32_t generation = r.generation;
  r = TweenRecord{};
  r.generation = generation;
  r.state = TweenRecord::State::Alive;
  r.kind = kind;
  r.target = target;
  // Kept apart from the Ref so that a tween whose target has died can be told from one that never
  // had a target.
  r.guarded = target != nullptr;
  r.duration = std::max(0.0f, duration);
  if (kind == TweenKind::Sequence || kind == TweenKind::Callback) r.ease = Ease::Linear;
  // Room is made in both lists before either grows, so the two additions below cannot fail halfway
  // and leave the lists with different lengths.
  active_.reserve(records_.capacity());
  lanes_.reserve(records_.capacity());
  r.lane = static_cast<std::int32_t>(active_.size());
  active_.push_back(index);
  lanes_.emplace_back();
  return index;
}

Tween Tweens::vectorTween(Node& node, NodeProperty property, AxisMask axes, Vec3 target, float duration,
                          RotateMode mode) {
  const std::uint32_t index = create(TweenKind::Vector, &node, duration);
  ::new (&records_[index].data.vector) TweenRecord::VectorData{{}, target, property, axes, mode};
  return {*this, handleOf(index)};
}

Tween Tweens::moveTo(Node& node, Vec3 target, float duration, Space space) {
  return vectorTween(node, positionProperty(space), kAllAxes, target, duration);
}

Tween Tweens::moveAxisTo(Node& node, Axis axis, float target, float duration, Space space) {
  return vectorTween(node, positionProperty(space), axisBit(axis), onAxis(axis, target), duration);
}

Tween Tweens::rotateTo(Node& node, Vec3 eulerAngles, float duration, RotateMode mode) {
  return vectorTween(node, NodeProperty::LocalEulerAngles, kAllAxes, eulerAngles, duration, mode);
}

Tween Tweens::rotateZTo(Node& node, float degrees, float duration, RotateMode mode) {
  return vectorTween(node, NodeProperty::LocalEulerAngles, axisBit(Axis::Z), onAxis(Axis::Z, degrees), duration,
                     mode);
}

Tween Tweens::scaleTo(Node& node, Vec3 scale, float duration) {
  return vectorTween(node, NodeProperty::LocalScale, kAllAxes, scale, duration);
}

Tween Tweens::pathTo(Node& node, std::span<const Vec3> waypoints, float duration, PathType type, Space space) {
  // The path is filled before the tween exists. If setWaypoints() throws, the slot goes back and
  // no half-made tween is left in the lists; after success, release() returns the slot along with
  // the tween.
  const std::uint32_t path = paths_.acquire();
  try {
    paths_[path].setWaypoints(waypoints, type);
  } catch (...) {
    paths_.release(path);
    throw;
  }
  const std::uint32_t index = create(TweenKind::Path, &node, duration);
  ::new (&records_[index].data.path) TweenRecord::PathData{path, positionProperty(space)};
  return {*this, handleOf(index)};
}

Tween Tweens::pathTo(Node& node, std::initializer_list<Vec3> waypoints, float duration, PathType type, Space space) {
  return pathTo(node, std::span<const Vec3>(waypoints.begin(), waypoints.size()), duration, type, space);
}

Tween Tweens::punchScale(Node& node, Vec3 strength, float duration, int vibrato, float elasticity) {
  const std::uint32_t index = create(TweenKind::Punch, &node, duration);
  ::new (&records_[index].data.punch)
      TweenRecord::PunchData{{}, NodeProperty::LocalScale, PunchMotion::make(strength, duration, vibrato, elasticity)};
  return {*this, handleOf(index)};
}

Tween Tweens::shakePosition(Node& node, float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
  // Drawn when the shake is made, so the draw sits in the game's own order of calls.
  const std::uint32_t seed = world_.random().nextU32();
  const std::uint32_t index = create(TweenKind::Shake, &node, duration);
  ::new (&records_[index].data.shake) TweenRecord::ShakeData{
      {}, NodeProperty::LocalPosition, snapping, ShakeMotion::make(strength, duration, vibrato, randomness, fadeOut, seed)};
  return {*this, handleOf(index)};
}

Tween Tweens::shakePosition(Node& node, float duration, float strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
  return shakePosition(node, duration, Vec3{strength, strength, strength}, vibrato, randomness, snapping, fadeOut);
}

Tween Tweens::floatTo(FloatGetter get, FloatSetter set, float target, float duration) {
  // Checked before create(), so a refused call takes no slot from the pool.
  if (!get || !set) throw std::invalid_argument("a float tween needs a getter and a setter");
  const std::uint32_t index = create(TweenKind::Float, nullptr, duration);
  ::new (&records_[index].data.value) TweenRecord::FloatData{0, target, set};
  records_[index].getter = get;
  return {*this, handleOf(index)};
}

Tween Tweens::floatTo(Object& owner, FloatGetter get, FloatSetter set, float target, float duration) {
  Tween tween = floatTo(get, set, target, duration);
  // Reading the record without find() is enough here: the tween was made a moment ago, so its
  // handle is current and its lane is still of kind Record.
  TweenRecord& r = records_[tween.handle().index];
  r.target = &owner;
  r.guarded = true;
  return tween;
}

Sequence Tweens::sequence() {
  // A sequence starts with duration 0 and grows as children and intervals are added.
  const std::uint32_t index = create(TweenKind::Sequence, nullptr, 0);
  ::new (&records_[index].data.sequence) TweenRecord::SequenceData{TweenRecord::kNone, TweenRecord::kNone, 0, -1};
  return {*this, handleOf(index)};
}

// ---- sequences -----------------------------------------------------------------------------

void Tweens::addChild(TweenHandle sequenceHandle, TweenHandle childHandle, Placement placement, float time) {
  // Both lookups also take the tweens out of their lanes, since both records change below. A child
  // that already has a parent is refused, because its previous and next links can serve one
  // sequence only.
  TweenRecord* seq = find(sequenceHandle);
  TweenRecord* child = find(childHandle);
  if (!seq || seq->kind != TweenKind::Sequence || !child || child == seq || child->parent != TweenRecord::kNone) return;
  // A sequence cannot end up inside itself.
  for (std::int32_t p = seq->parent; p != TweenRecord::kNone; p = records_[static_cast<std::uint32_t>(p)].parent)
    if (static_cast<std::uint32_t>(p) == childHandle.index) return;

  auto& s = seq->data.sequence;
  // Appending A (1 s) and B (2 s) to an empty sequence puts them at 0 and 1 and makes the duration
  // 3. Joining C (0.5 s) then starts it at 1, beside B, and the duration stays 3, so the next
  // append starts at 3.
  const float start = placement == Placement::Append ? seq->duration
                      : placement == Placement::Join ? s.lastAppendStart
                                                     : std::max(0.0f, time);
  // An endless child would never let the sequence reach its end.
  if (child->loops < 0) child->loops = 1;
  const auto childIndex = static_cast<std::int32_t>(childHandle.index);
  child->parent = static_cast<std::int32_t>(sequenceHandle.index);
  // Until compact() runs, the child still has its entry in active_, so code that walks the list
  // must check the parent as well as the state.
  needsCompact_ = true;  // the child leaves the top-level list
  child->startInParent = start;
  child->previous = s.lastChild;
  child->next = TweenRecord::kNone;
  if (s.lastChild != TweenRecord::kNone)
    records_[static_cast<std::uint32_t>(s.lastChild)].next = childIndex;
  else
    s.firstChild = childIndex;
  s.lastChild = childIndex;
  // Set for all placements, so a join after a child placed at 0.25 also starts at 0.25.
  s.lastAppendStart = start;
  // The child's delay and loops count as they are now: placed at 1 with a delay of 0.5 and two
  // loops of 1 s, it ends at 3.5.
  seq->duration = std::max(seq->duration, static_cast<float>(start + child->span()));
}

void Tweens::addCallback(TweenHandle sequenceHandle, TweenCallback callback, Placement placement, float time) {
  // A stale handle returns before create(), so no callback record is made for a sequence that has
  // ended.
  if (!find(sequenceHandle)) return;
  const std::uint32_t index = create(TweenKind::Callback, nullptr, 0);
  records_[index].onComplete = callback;
  // The callback has no length of its own, but its place counts: at time 5 in a sequence of 3 s it
  // stretches the duration to 5.
  addChild(sequenceHandle, handleOf(index), placement, time);
}

void Tweens::appendInterval(TweenHandle sequenceHandle, float seconds) {
  TweenRecord* seq = find(sequenceHandle);
  if (!seq || seq->kind != TweenKind::Sequence) return;
  // The interval has no child; it only moves the end. With a duration of 3 and an interval of 0.5,
  // the next append starts at 3.5, while a join starts at 3, together with the interval.
  seq->data.sequence.lastAppendStart = seq->duration;
  seq->duration += std::max(0.0f, seconds);
}

// ---- control -------------------------------------------------------------------------------

// Hands a tween back to its record before the record is read or changed: the lane's time is
// the tween's time, and the record's update loads the lane again when the tween is plain.
void Tweens::leaveLane(TweenRecord& r) {
  // A child that compact() has dropped from the lists has no lane to give back.
  if (r.lane == TweenRecord::kNone) return;
  TweenLane& lane = lanes_[static_cast<std::size_t>(r.lane)];
  if (lane.kind == TweenLane::Kind::Record) return;
  r.elapsed = lane.elapsed;
  // The lane may have passed into later loops by itself, which leaves the record with the loop and
  // time window of an earlier one. enterLoop() rebuilds both, and is skipped when the loop is
  // unchanged.
  if (lane.loop != r.loop) r.enterLoop(lane.loop);
  lane.kind = TweenLane::Kind::Record;
}

TweenRecord* Tweens::lookUp(TweenHandle handle) const {
  // The bounds check comes before the slot is read, so a handle with an index outside the pool
  // counts as stale.
  if (handle.generation == 0 || handle.index >= records_.capacity()) return nullptr;
  const TweenRecord& r = records_[handle.index];
  return r.state == TweenRecord::State::Alive && r.generation == handle.generation ? const_cast<TweenRecord*>(&r)
                                                                                    : nullptr;
}

TweenRecord* Tweens::find(TweenHandle handle) {
  TweenRecord* r = lookUp(handle);
  if (r) leaveLane(*r);
  return r;
}

// Leaves the lane loaded, so the record's elapsed time and loop may lag behind. Callers may rely
// on state, generation and playing, which a lane does not hold.
const TweenRecord* Tweens::find(TweenHandle handle) const { return lookUp(handle); }

bool Tweens::isActive(TweenHandle handle) const { return find(handle) != nullptr; }

bool Tweens::isPlaying(TweenHandle handle) const {
  const TweenRecord* r = find(handle);
  return r && r->playing;
}

void Tweens::pause(TweenHandle handle) {
  // Children are left alone because their sequence drives them. A record that is not playing is
  // refused by TweenLane::load(), so a paused tween stays out of its lane until play().
  if (TweenRecord* r = find(handle); r && r->parent == TweenRecord::kNone) r->playing = false;
}

void Tweens::play(TweenHandle handle) {
  if (TweenRecord* r = find(handle); r && r->parent == TweenRecord::kNone) r->playing = true;
}

void Tweens::kill(TweenHandle handle, bool complete) {
  TweenRecord* r = find(handle);
  if (!r || r->parent != TweenRecord::kNone) return;
  if (complete)
    advance(handle.index, r->span(), true);
  else
    markDead(*r);
}

void Tweens::complete(TweenHandle handle) { kill(handle, true); }

template <class F>
int Tweens::forEachTopLevel(F&& f) {
  int count = 0;
  // Tweens started by completion callbacks are not part of this pass.
  const std::size_t n = active_.size();
  // Walks by position, because a callback run by f may start tweens and so add to active_. State
  // and parent are read afresh at each step, since an earlier call of f may have ended a later
  // tween.
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t index = active_[i];
    const TweenRecord& r = records_[index];
    if (r.state == TweenRecord::State::Alive && r.parent == TweenRecord::kNone && f(index, r)) ++count;
  }
  return count;
}

int Tweens::killTarget(const Object& target, bool complete) {
  return forEachTopLevel([&](std::uint32_t index, const TweenRecord& r) {
    // Sequences have no target and their children are passed over by forEachTopLevel(), so a tween
    // of this target inside a sequence is neither ended nor counted.
    if (!r.guarded || r.target.get() != &target) return false;
    kill(handleOf(index), complete);
    return true;
  });
}

int Tweens::killAll(bool complete) {
  return forEachTopLevel([&](std::uint32_t index, const TweenRecord&) {
    kill(handleOf(index), complete);
    return true;
  });
}

void Tweens::clear() {
  killAll(false);
  // While tweens are being moved, the slots are reclaimed once that is over: a slot handed out
  // again under a tween that is still being moved would be moved as that tween.
  if (busy_ == 0) compact();
}

std::size_t Tweens::activeCount() const {
  // The size of active_ would count too many: dead tweens and newly added children stay listed
  // until compact().
  return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), [&](std::uint32_t index) {
    const TweenRecord& r = records_[index];
    return r.state == TweenRecord::State::Alive && r.parent == TweenRecord::kNone;
  }));
}

// ---- lifetime ------------------------------------------------------------------------------

void Tweens::markDead(TweenRecord& r) {
  // A second call must not raise the generation again or walk the children once more.
  if (r.state != TweenRecord::State::Alive) return;
  // Done while the tween is still alive, so its final time is in the record and its lane, now of
  // kind Record, no longer moves it.
  leaveLane(r);
  r.state = TweenRecord::State::Dead;
  needsCompact_ = true;
  // Makes existing handles stale at once, though the slot is still taken. After the largest value
  // the count wraps to 0, which never names a tween, so it goes on at 1.
  if (++r.generation == 0) r.generation = 1;
  if (r.kind == TweenKind::Sequence)
    for (std::int32_t c = r.data.sequence.firstChild; c != TweenRecord::kNone;
         c = records_[static_cast<std::uint32_t>(c)].next)
      markDead(records_[static_cast<std::uint32_t>(c)]);
}

// A sequence's children go back to the pool with it.
void Tweens::release(std::uint32_t index) {
  TweenRecord& r = records_[index];
  if (r.kind == TweenKind::Sequence)
    for (std::int32_t c = r.data.sequence.firstChild; c != TweenRecord::kNone;) {
      // Read before the child is released, because its slot belongs to the pool afterwards.
      const std::int32_t next = records_[static_cast<std::uint32_t>(c)].next;
      release(static_cast<std::uint32_t>(c));
      c = next;
    }
  if (r.kind == TweenKind::Path) paths_.release(r.data.path.path);
  // This state tells compact() to skip a child that it meets later in active_, after the child's
  // sequence has been released.
  r.state = TweenRecord::State::Free;
  records_.release(index);
}

void Tweens::compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const std::uint32_t index = active_[i];
    TweenRecord& r = records_[index];
    if (r.state == TweenRecord::State::Free) continue;  // went back to the pool with its sequence
    // Must come before the check for dead tweens: a dead child is released by its sequence, and
    // releasing it here too would return its slot twice.
    if (r.parent != TweenRecord::kNone) {
      r.lane = TweenRecord::kNone;  // driven by its sequence from now on
      continue;
    }
    if (r.state != TweenRecord::State::Alive) {
      release(index);
      continue;
    }
    // Survivors move down in their old order, which keeps the lists in start order. With entries
    // 5, 8 and 9 and tween 8 dead, 9 moves to position 1. As kept never exceeds i, no unread entry
    // is overwritten.
    if (kept != i) {
      active_[kept] = index;
      lanes_[kept] = lanes_[i];
    }
    // leaveLane() finds the lane through this position, so it must follow each move.
    r.lane = static_cast<std::int32_t>(kept++);
  }
  active_.resize(kept);
  lanes_.resize(kept);
}

}  // namespace engine
