#pragma once
// Beside a UIFadeInOnEnable: holds the fade until the film on videoObject reaches `frame`, or
// until it stops after having played.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class UIWaitForVideoFrameReached : public engine::Component {
  CP_COMPONENT(UIWaitForVideoFrameReached)

 public:
  std::int32_t frame = 0;
  engine::Ref<engine::Node> videoObject;
  bool wasPlaying = false;

  void onEnable() override;
  void update() override;
};
