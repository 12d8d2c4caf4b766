/*
 * Works out which state a widget is in and eases its tint and scale towards that state's look.
 * Each update() compares currentState() with the state last shown; a change restarts the ease from
 * what is on display, and applyTransition() writes the result to the target graphic and the
 * rectangle. Enabling and disabling join and leave the UiSystem's list, which findSelectable()
 * hands to Navigator, and jump to the end of the ease.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {
render::Color mix(render::Color a, render::Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
}  // namespace

bool Selectable::isInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::stateAt(node()).interactable;
}

bool Selectable::isSelected() const {
  const EventSystem* events = world().tryService<EventSystem>();
  return events && events->currentSelected() == &node();
}

SelectionState Selectable::currentState() const {
  // The order of the tests is the priority: a selected widget under the pointer shows Selected,
  // not Highlighted, and a held press shows Pressed only while the pointer is inside.
  if (!isInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (isSelected()) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Selectable* Selectable::findSelectable(Vec2 direction) const {
  if (navigation.mode == NavigationMode::None) return nullptr;
  if (navigation.mode == NavigationMode::Explicit) {
    // The horizontal part wins: (1, 1) leads to selectOnRight, and a zero vector ends at
    // selectOnDown.
    const Ref<Selectable>& target = direction.x > 0   ? navigation.selectOnRight
                                    : direction.x < 0 ? navigation.selectOnLeft
                                    : direction.y > 0 ? navigation.selectOnUp
                                                      : navigation.selectOnDown;
    Selectable* s = target.get();
    // An explicit target that cannot be used gives null; there is no fallback to the Navigator
    // search.
    return s && s->isInteractable() ? s : nullptr;
  }
  return Navigator::find(*this, direction, UiSystem::of(world()).selectables());
}

void Selectable::awake() { RectTransform::require(node()); }

void Selectable::onEnable() {
  UiSystem::of(world()).addSelectable(*this);
  snapTransition();
}

void Selectable::onDisable() {
  UiSystem::of(world()).removeSelectable(*this);
  // If these stayed set, a widget disabled under the pointer could come back Highlighted or
  // Pressed, since onEnable() reads them through currentState().
  pointerInside_ = pointerDown_ = false;
  snapTransition();
}

void Selectable::snapTransition() {
  shownState_ = isActiveAndEnabled() ? currentState() : SelectionState::Normal;
  color_ = fromColor_ = transition.colorFor(shownState_);
  scale_ = fromScale_ = transition.scaleFor(shownState_);
  // Marks the ease as finished, so the next update() starts at t = 1 unless the state has changed.
  elapsed_ = transition.fadeDuration;
  applyTransition();
}

void Selectable::update() {
  const SelectionState state = currentState();
  if (state != shownState_) {
    shownState_ = state;
    // Starting from the values on display avoids a jump when a fade is interrupted: halfway from
    // scale 1 to 1.06, the way back begins at 1.03.
    fromColor_ = color_;
    fromScale_ = scale_;
    elapsed_ = 0;
  }
  elapsed_ += world().time().unscaledDeltaTime;
  // A duration of zero or less means t = 1 at once, which also avoids the division by zero.
  const float t = transition.fadeDuration > 0 ? clamp01(elapsed_ / transition.fadeDuration) : 1;
  color_ = mix(fromColor_, transition.colorFor(state), t);
  scale_ = lerp(fromScale_, transition.scaleFor(state), t);
  applyTransition();
}

void Selectable::applyTransition() {
  // Looked up late, so a graphic added after the selectable is tinted too.
  if (!targetGraphic) targetGraphic = node().getComponent<Graphic>();
  if (Graphic* g = targetGraphic.get()) g->tint = color_;
  // Not require(): this also runs while the node is being destroyed.
  if (RectTransform* rt = node().getComponent<RectTransform>()) rt->transitionScale = scale_;
}

}  // namespace engine::ui
