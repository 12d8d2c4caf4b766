#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// The title screen's hint follows how the game is played: "title_input_keyboard" with the
// keyboard, "title_input_touch" with a pointer. The key changes only when the mode does.
class UIStartScreenInputInfo : public engine::Component {
  CP_COMPONENT(UIStartScreenInputInfo)
 public:
  // -1 none yet, 0 pointer, 1 keyboard.
  std::int32_t initializedState = -1;

  void update() override;
};
