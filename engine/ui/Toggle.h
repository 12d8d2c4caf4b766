#pragma once
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

// A selectable with an on/off value that a click or a submit flips. `graphic` (a check mark)
// is shown while on. In a ToggleGroup, turning one on turns the others off, and unless the
// group allows switching off, the one that is on cannot be turned off by itself.
namespace engine::ui {

class Graphic;
class ToggleGroup;

class Toggle final : public Selectable {
  CP_COMPONENT(Toggle)
 public:
  UiEvent<bool> onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on) { set(on, true); }
  void setIsOnWithoutNotify(bool on) { set(on, false); }
  ToggleGroup* group() const;
  void setGroup(ToggleGroup* group);

  void onSubmit() override { flip(); }
  void onPointerClick() override { flip(); }
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  friend class ToggleGroup;
  void flip() {
    if (isInteractable()) setIsOn(!isOn_);
  }
  void set(bool on, bool notify);
  void showGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
