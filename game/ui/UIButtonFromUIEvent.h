#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {
class Button;
}

// Raises the node's click flag when the interface button on the node is clicked (pointer or
// keyboard submit), unless the node's UIIsVisible reports it partly off screen.
class UIButtonFromUIEvent : public engine::Component {
  CP_COMPONENT(UIButtonFromUIEvent)
 public:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void onClick();
  engine::Ref<engine::ui::Button> button_;
  engine::ui::UiEvent<>::Handle listener_ = 0;
};
