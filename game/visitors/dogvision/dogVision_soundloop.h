#pragma once
// The breathing heard while the view is the dog's own.
#include "engine/core/Component.h"

class dogVision_soundloop : public engine::Component {
  CP_COMPONENT(dogVision_soundloop)

 public:
  void onEnable() override;
  void onDisable() override;
};
