/*
 * Moves a content rectangle behind a view by writing its anchoredPosition. beginDrag records where
 * pointer and content started, drag follows the pointer, and lateUpdate tracks velocity during a
 * drag and otherwise glides or springs the content. These steps rest on measure, which gives both
 * rectangles in the view's local space, and on offsetFor, which tells how far a planned move would
 * leave a gap at an edge.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Critically damped approach to target in about smoothTime seconds (no speed limit).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below away from zero when smoothTime is zero or negative.
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // A cheap approximation of exp(-x), which stays between 0 and 1 for long frames too.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True once the step has passed the target, from either side; stopping there prevents swinging
  // back and forth.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

// Dragging past an edge moves the content less and less, never more than a view's length.
float rubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // In a view of 100, pulling 100 too far gives (1 - 1 / 1.55) * 100, about 35.5, with the sign of
  // the pull.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::awake() { RectTransform::require(node()); }

void ScrollRect::onDisable() {
  dragging_ = false;
  velocity_ = {};
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return node().getComponent<RectTransform>();
}

bool ScrollRect::measure(Bounds& view, Bounds& bounds) {
  RectTransform* c = content.get();
  RectTransform* v = viewRect();
  if (!c || !v || !c->node().activeInHierarchy()) return false;
  // screenCorners returns the last layout's results, so the content is laid out again before its
  // corners are read.
  UiLayout::relayout(*c, UiSystem::of(world()));
  view = {v->rect().min(), v->rect().max()};
  Vec2 corners[4];
  c->screenCorners(corners);
  const Affine2 toView = v->localToScreen().inverse();
  Vec2 lo = toView.apply(corners[0]), hi = lo;
  for (const Vec2& p : corners) {
    const Vec2 q = toView.apply(p);
    lo = {std::fmin(lo.x, q.x), std::fmin(lo.y, q.y)};
    hi = {std::fmax(hi.x, q.x), std::fmax(hi.y, q.y)};
  }
  // Content smaller than the view counts as filling it, aligned by its pivot (a list with its
  // pivot at the top stays at the top).
  for (int axis = 0; axis < 2; ++axis) {
    const float viewSize = at(view.max, axis) - at(view.min, axis);
    const float size = at(hi, axis) - at(lo, axis);
    const float excess = viewSize - size;
    if (excess <= 0) continue;
    // With a view from 0 to 100, content from 40 to 100 and a pivot of 1, excess is 40 and centre
    // is 70 - 20 = 50, so the bounds become 0 to 100 and no gap is reported.
    const float centre = (at(lo, axis) + at(hi, axis)) * 0.5f - excess * (at(c->pivot, axis) - 0.5f);
    at(lo, axis) = centre - viewSize * 0.5f;
    at(hi, axis) = centre + viewSize * 0.5f;
  }
  bounds = {lo, hi};
  return true;
}

// Returns the correction to add after moving by delta. With a view from 0 to 100 and content from
// -50 to 150, a delta of 70 puts the low edge at 20 and gives -20. An axis that does not scroll
// gets 0.
Vec2 ScrollRect::offsetFor(Vec2 delta, const Bounds& view, const Bounds& bounds) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Vec2 lo = bounds.min + delta, hi = bounds.max + delta;
  if (horizontal) {
    if (lo.x > view.min.x) offset.x = view.min.x - lo.x;
    else if (hi.x < view.max.x) offset.x = view.max.x - hi.x;
  }
  if (vertical) {
    if (hi.y < view.max.y) offset.y = view.max.y - hi.y;
    else if (lo.y > view.min.y) offset.y = view.min.y - lo.y;
  }
  return offset;
}

void ScrollRect::moveContent(Vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  if (horizontal) c->anchoredPosition.x = p.x;
  if (vertical) c->anchoredPosition.y = p.y;
}

void ScrollRect::lateUpdate() {
  RectTransform* c = content.get();
  Bounds view, bounds;
  const float dt = world().time().unscaledDeltaTime;
  // A zero dt would break the division by dt further down.
  if (!c || dt <= 0 || !measure(view, bounds)) return;
  const Vec2 offset = offsetFor({}, view, bounds);
  if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    Vec2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      float& v = at(velocity_, axis);
      if (movementType == MovementType::Elastic && at(offset, axis) != 0) {
        const float from = at(c->anchoredPosition, axis);
        at(position, axis) = smoothDamp(from, from + at(offset, axis), v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: a rate of 0.25
        // leaves half the speed after 0.5 seconds, in however many steps.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        at(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      const Vec2 clampOffset = offsetFor(position - c->anchoredPosition, view, bounds);
      position = position + clampOffset;
    }
    moveContent(position);
  }
  if (dragging_ && inertia) {
    const Vec2 moved = (c->anchoredPosition - prevPosition_) * (1 / dt);
    // Blends toward the latest speed, by 20% for a dt of 0.02, so one jerky frame does not decide
    // the glide after release.
    velocity_ = velocity_ + (moved - velocity_) * clamp01(dt * 10);
  }
  prevPosition_ = c->anchoredPosition;
}

// Stops a running glide and stores both starting points; drag works from these totals, so rounding
// does not build up between calls.
void ScrollRect::beginDrag(Vec2 screenPosition) {
  RectTransform* c = content.get();
  RectTransform* v = viewRect();
  if (!c || !v || !isActiveAndEnabled()) return;
  velocity_ = {};
  dragging_ = true;
  pointerStart_ = v->screenToLocal(screenPosition);
  contentStart_ = c->anchoredPosition;
}

void ScrollRect::drag(Vec2 screenPosition) {
  RectTransform* c = content.get();
  RectTransform* v = viewRect();
  Bounds view, bounds;
  if (!dragging_ || !c || !v || !measure(view, bounds)) return;
  Vec2 position = contentStart_ + (v->screenToLocal(screenPosition) - pointerStart_);
  const Vec2 offset = offsetFor(position - c->anchoredPosition, view, bounds);
  position = position + offset;
  // position now rests at the edge. Elastic mode lets part of the pull through again: an offset of
  // -100 in a view of 100 leaves the content about 35.5 past it.
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis)
      if (at(offset, axis) != 0)
        at(position, axis) -= rubberDelta(at(offset, axis), at(view.max, axis) - at(view.min, axis));
  }
  moveContent(position);
}

Vec2 ScrollRect::normalizedPosition() {
  Bounds view, bounds;
  if (!measure(view, bounds)) return {};
  Vec2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = (at(bounds.max, axis) - at(bounds.min, axis)) - (at(view.max, axis) - at(view.min, axis));
    const float shift = at(view.min, axis) - at(bounds.min, axis);
    // 0 means the low edges (left or bottom) meet, 1 the high ones. A view from 0 to 100 over
    // content from -50 to 150 gives 50 / 100 = 0.5. With nothing hidden there is no range to
    // divide by.
    at(result, axis) = hidden > 0 ? shift / hidden : (shift > 0 ? 1.0f : 0.0f);
  }
  return result;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
  setNormalized(0, position.x);
  setNormalized(1, position.y);
}

// Reverses normalizedPosition for one axis: in the same example, 0.5 puts the content's low edge
// at 0 - 0.5 * 100 = -50. The value is not limited to 0..1, and the axis's velocity is cleared so
// that a glide does not carry on from the new place.
void ScrollRect::setNormalized(int axis, float value) {
  RectTransform* c = content.get();
  Bounds view, bounds;
  if (!c || !measure(view, bounds)) return;
  const float hidden = (at(bounds.max, axis) - at(bounds.min, axis)) - (at(view.max, axis) - at(view.min, axis));
  const float wantedMin = at(view.min, axis) - value * hidden;
  at(c->anchoredPosition, axis) += wantedMin - at(bounds.min, axis);
  at(velocity_, axis) = 0;
}

}  // namespace engine::ui
