#pragma once
#include <vector>

#include "engine/core/Component.h"

// Keeps at most one of its toggles on (exactly one, unless allowSwitchOff).
namespace engine::ui {

class Toggle;

class ToggleGroup final : public Component {
  CP_COMPONENT(ToggleGroup)
 public:
  bool allowSwitchOff = false;

  bool anyTogglesOn() const;
  // Turns every other toggle of the group off.
  void notifyToggleOn(Toggle& on, bool notify);
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 private:
  friend class Toggle;
  void registerToggle(Toggle& toggle);
  void unregisterToggle(Toggle& toggle);
  std::vector<Toggle*> toggles_;
};

}  // namespace engine::ui
