#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {
class Toggle;
}

// Raises the node's click flag whenever the interface toggle on the node changes its value.
class UIButtonStateFromUIToggle : public engine::Component {
  CP_COMPONENT(UIButtonStateFromUIToggle)
 public:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Ref<engine::ui::Toggle> toggle_;
  engine::ui::UiEvent<bool>::Handle listener_ = 0;
};
