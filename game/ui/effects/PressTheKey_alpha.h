#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine::ui {
class Text;
}

// A "press the key" prompt that blinks, one second shown and one hidden, on game time: it
// stands still while the game is paused.
class PressTheKey_alpha : public engine::Component {
  CP_COMPONENT(PressTheKey_alpha)
 public:
  float count = 0;
  engine::Ref<engine::ui::Text> body;

  void start() override;
  void update() override;
};
