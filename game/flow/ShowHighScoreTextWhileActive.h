#pragma once
#include "engine/core/Component.h"

// The new-best marker may show while this node is active.
class ShowHighScoreTextWhileActive : public engine::Component {
  CP_COMPONENT(ShowHighScoreTextWhileActive)
 public:
  void onEnable() override;
  void onDisable() override;
};
