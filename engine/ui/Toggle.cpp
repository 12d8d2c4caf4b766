#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::setGroup(ToggleGroup* group) {
  if (group_.get() == group) return;
  if (ToggleGroup* old = group_.get()) old->unregisterToggle(*this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->registerToggle(*this);
    if (isOn_) group->notifyToggleOn(*this, true);
  }
}

void Toggle::onEnable() {
  Selectable::onEnable();
  if (ToggleGroup* g = group_.get()) g->registerToggle(*this);
  showGraphic();
}

void Toggle::onDisable() {
  if (ToggleGroup* g = group_.get()) g->unregisterToggle(*this);
  Selectable::onDisable();
}

// Also each frame, so a check mark assigned after the toggle woke shows the value too.
void Toggle::update() {
  Selectable::update();
  showGraphic();
}

void Toggle::set(bool on, bool notify) {
  const bool was = isOn_;
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // The last one on in a group that may not be empty stays on.
    if (isOn_ || (!g->anyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->notifyToggleOn(*this, notify);
    }
  }
  showGraphic();
  if (notify && was != isOn_) onValueChanged.invoke(isOn_);
}

void Toggle::showGraphic() {
  if (Graphic* check = graphic.get()) check->tint.a = isOn_ ? 1.0f : 0.0f;
}

}  // namespace engine::ui
