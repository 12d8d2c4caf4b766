#pragma once
// Beside a UIFadeInOnEnable: holds the fade until the film on videoObject has been shown (its
// node active, the film prepared) and has stopped.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class UIWaitForVideoEnabledAndFinished : public engine::Component {
  CP_COMPONENT(UIWaitForVideoEnabledAndFinished)

 public:
  engine::Ref<engine::Node> videoObject;

  void onEnable() override { update(); }
  void update() override;
};
