#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/SelectableTransition.h"

// Base of the elements the keyboard can select and the pointer can press (buttons, toggles).
// It is interactable when its flag is set, it is live, and the canvas groups above it allow
// interaction. Its state (normal, highlighted under the pointer, pressed, selected, disabled)
// drives its transition each frame.
namespace engine::ui {

class Graphic;
class EventSystem;

class Selectable : public Component {
 public:
  bool interactable = true;
  Navigation navigation;
  SelectableTransition transition;
  // Tinted by the transition; the node's own graphic when left empty.
  Ref<Graphic> targetGraphic;

  bool isInteractable() const;
  bool isSelected() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  SelectionState currentState() const;

  // Where the arrow key in `direction` (screen space, y up) leads from here, or null.
  Selectable* findSelectable(Vec2 direction) const;

  // Called by the event system.
  virtual void onSubmit() {}
  virtual void onPointerClick() {}

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  friend class EventSystem;
  void snapTransition();
  void applyTransition();

  bool pointerInside_ = false;
  bool pointerDown_ = false;
  // The transition's ease: from where it was when the state changed, to the state's look.
  SelectionState shownState_ = SelectionState::Normal;
  render::Color fromColor_{1, 1, 1, 1}, color_{1, 1, 1, 1};
  float fromScale_ = 1, scale_ = 1;
  float elapsed_ = 0;
};

}  // namespace engine::ui
