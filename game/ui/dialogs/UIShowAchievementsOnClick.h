#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// A click shows the achievements: there is no platform view on these builds, so it opens the
// game's own, `view`, a screen of the screen manager above the button.
class UIShowAchievementsOnClick : public engine::Component {
  CP_COMPONENT(UIShowAchievementsOnClick)
 public:
  static constexpr int kFrameOrder = 2000;
  engine::Ref<engine::Node> view;

  void update() override;
  void ShowAchievementsView();
};
