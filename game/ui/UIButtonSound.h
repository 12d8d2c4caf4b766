#pragma once
#include "engine/core/Component.h"
#include "game/audio/SoundEvent.h"

// Plays the button's sound in the frame it is clicked.
class UIButtonSound : public engine::Component {
  CP_COMPONENT(UIButtonSound)
 public:
  static constexpr int kFrameOrder = 100;

  SoundEvent sound = SoundEvent::menu_confirm;

  void update() override;
};
