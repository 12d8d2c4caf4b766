#pragma once
// Hides the end film's canvas from `frame` on, uncovering the score part. A film not yet
// prepared counts as standing at its start frame, so a resumed score part shows at once.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class EndVideo;

class DisableVideoCanvasAtFrame : public engine::Component {
  CP_COMPONENT(DisableVideoCanvasAtFrame)
 public:
  std::int32_t frame = 1013;
  engine::Ref<EndVideo> video;

  void onEnable() override;
  void update() override;
};
