#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

bool ToggleGroup::anyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::notifyToggleOn(Toggle& on, bool notify) {
  // By index: a listener may enable or disable toggles of this group while we go.
  for (std::size_t i = 0; i < toggles_.size(); ++i)
    if (toggles_[i] != &on && toggles_[i]->isOn()) toggles_[i]->set(false, notify);
}

void ToggleGroup::registerToggle(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::unregisterToggle(Toggle& toggle) { std::erase(toggles_, &toggle); }

}  // namespace engine::ui
