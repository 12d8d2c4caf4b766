#pragma once
// Hides the end film's canvas once the film reaches `frame` (where its score part begins). A
// film not prepared yet counts as standing at its controller's start frame, so a session
// resumed in the score part never shows the film's picture.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class EndVideo;

class DisableVideoCanvasAtFrame : public engine::Component {
  CP_COMPONENT(DisableVideoCanvasAtFrame)

 public:
  std::int32_t frame = 1013;
  engine::Ref<EndVideo> video;  // the scene's, found when enabled

  void onEnable() override;
  void update() override;
};
