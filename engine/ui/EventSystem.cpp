/*
 * Turns the pointer and key state of each frame into hover, press, drag, click, selection and
 * submit. The pointer is handled before the keys, so arrows and Enter act on a selection that a
 * press has just changed. hovered_, pressed_, dragTarget_ and dragging_ carry a gesture from one
 * frame to the next, alongside flags set on the selectables themselves. Disabling ends the gesture
 * but leaves the selection as it was.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/LiveComponent.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

template <class T>
T* liveAbove(Node* node) {
  // The search includes the node itself, and a null node gives null, so a pointer over nothing
  // needs no special case.
  for (Node* n = node; n; n = n->parent())
    if (T* t = liveComponent<T>(*n)) return t;
  return nullptr;
}

struct ArrowKey {
  KeyCode key;
  Vec2 direction;
};
constexpr ArrowKey kArrows[] = {{KeyCode::UpArrow, {0, 1}},
                                {KeyCode::DownArrow, {0, -1}},
                                {KeyCode::LeftArrow, {-1, 0}},
                                {KeyCode::RightArrow, {1, 0}}};

}  // namespace

Selectable* EventSystem::hovered() const { return hovered_.get(); }

void EventSystem::raycastAll(Vec2 screenPosition, std::vector<Node*>& results) {
  UiRaycaster::raycastAll(world(), screenPosition, results);
}

void EventSystem::onEnable() {
  world().provide<EventSystem>(this);
  world().provide<PointerRaycaster>(this);
}

void EventSystem::onDisable() {
  // Another EventSystem may have taken over the service since; it is withdrawn only while it still
  // points here.
  if (world().tryService<EventSystem>() == this) world().provide<EventSystem>(nullptr);
  if (world().tryService<PointerRaycaster>() == static_cast<PointerRaycaster*>(this))
    world().provide<PointerRaycaster>(nullptr);
  setHovered(nullptr);
  releasePress();
  // A button still held when this is enabled again therefore counts as a new press.
  pointerWasDown_ = false;
}

void EventSystem::update() {
  // Layout comes first so that the raycast tests this frame's rectangles.
  UiSystem::of(world()).layout();
  processPointer();
  processKeys();
}

void EventSystem::setHovered(Selectable* selectable) {
  Selectable* old = hovered_.get();
  if (old == selectable) return;
  if (old) old->pointerInside_ = false;
  hovered_ = selectable;
  if (selectable) selectable->pointerInside_ = true;
}

void EventSystem::releasePress() {
  if (Selectable* p = pressed_.get()) p->pointerDown_ = false;
  pressed_ = nullptr;
  // endDrag is called only if beginDrag was; a press that never passed the threshold ends
  // silently.
  if (ScrollRect* s = dragTarget_.get(); s && dragging_) s->endDrag();
  dragTarget_ = nullptr;
  dragging_ = false;
}

void EventSystem::processPointer() {
  const InputDevice& input = world().input();
  const Vec2 position = input.pointerPosition();
  const bool down = input.pointerButton();
  raycastAll(position, hits_);
  Node* top = hits_.empty() ? nullptr : hits_.front();
  Selectable* over = liveAbove<Selectable>(top);
  setHovered(over);

  if (down && !pointerWasDown_) {
    releasePress();
    pressPosition_ = position;
    // The scroll view is found whether or not the selectable is interactable, so a drag can also
    // start on a label or a disabled button.
    dragTarget_ = liveAbove<ScrollRect>(top);
    // A press moves the selection to what it lands on, or clears it on anything else.
    const bool selects = over && over->isInteractable() && over->navigation.mode != NavigationMode::None;
    setSelected(selects ? &over->node() : nullptr);
    if (over && over->isInteractable()) {
      pressed_ = over;
      over->pointerDown_ = true;
    }
  }
  if (down && !dragging_) {
    if (ScrollRect* scroll = dragTarget_.get()) {
      const Vec2 moved = position - pressPosition_;
      // With a threshold of 10, a move of (6, 8) has length 10 and starts the drag.
      if (std::sqrt(moved.x * moved.x + moved.y * moved.y) >= dragThreshold) {
        // The view takes the gesture: the press no longer becomes a click.
        if (Selectable* p = pressed_.get()) p->pointerDown_ = false;
        pressed_ = nullptr;
        dragging_ = true;
        // The drag begins at the press position and the block below sends the current one in the
        // same frame, so the distance spent reaching the threshold is not lost.
        scroll->beginDrag(pressPosition_);
      }
    }
  }
  if (down && dragging_)
    if (ScrollRect* scroll = dragTarget_.get()) scroll->drag(position);
  if (!down && pointerWasDown_) {
    // Taken before releasePress clears it. After a drag it is already null, so no click follows.
    Selectable* pressed = pressed_.get();
    releasePress();
    if (pressed && pressed == over && pressed->isInteractable()) pressed->onPointerClick();
  }
  pointerWasDown_ = down;
}

void EventSystem::processKeys() {
  const InputDevice& input = world().input();
  const float now = world().time().unscaledTime;
  for (const ArrowKey& arrow : kArrows) {
    if (input.keyDown(arrow.key)) {
      // The arrow pressed last is the one that repeats; an older one still held stays quiet.
      repeatKey_ = arrow.key;
      nextRepeat_ = now + repeatDelay;
      navigate(arrow.direction);
    } else if (arrow.key == repeatKey_ && input.key(arrow.key) && repeatRate > 0 && now >= nextRepeat_) {
      // Stepping from the planned time keeps the rhythm even: due at 1.0 and seen at 1.02, the
      // next is 1.1. Seen at 1.5, 1.1 has passed, so it becomes 1.6.
      nextRepeat_ += repeatRate;
      if (nextRepeat_ < now) nextRepeat_ = now + repeatRate;  // after a long frame, no burst
      navigate(arrow.direction);
    }
  }
  if (repeatKey_ != KeyCode::None && !input.key(repeatKey_)) repeatKey_ = KeyCode::None;
  if (input.keyDown(kSubmitKey)) submit();
}

void EventSystem::navigate(Vec2 direction) {
  Node* node = currentSelected();
  if (!node || !node->activeInHierarchy()) return;
  Selectable* from = liveComponent<Selectable>(*node);
  if (!from) return;
  // With no neighbour that way the selection stays where it is.
  if (Selectable* to = from->findSelectable(direction)) setSelected(&to->node());
}

void EventSystem::submit() {
  Node* node = currentSelected();
  if (!node) return;
  Selectable* s = liveComponent<Selectable>(*node);
  if (s && s->isInteractable()) s->onSubmit();
}

}  // namespace engine::ui
