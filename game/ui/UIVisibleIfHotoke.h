#pragma once
#include "engine/core/Component.h"

// The buddha's picture is a black silhouette until the buddha has been found.
class UIVisibleIfHotoke : public engine::Component {
  CP_COMPONENT(UIVisibleIfHotoke)
 public:
  void onEnable() override { update(); }
  void update() override;
};
