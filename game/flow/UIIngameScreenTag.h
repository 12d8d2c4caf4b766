#pragma once
#include "engine/core/Component.h"

// Marks a screen as an in-game screen, the one a back-to-game button returns to.
class UIIngameScreenTag final : public engine::Component {
  CP_COMPONENT(UIIngameScreenTag)
};
