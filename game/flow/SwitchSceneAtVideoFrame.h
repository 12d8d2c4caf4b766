#pragma once
// Moves the game scene on (to its node's TargetScene) once the end film has reached `frame`,
// where its score part begins.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class EndVideo;

class SwitchSceneAtVideoFrame : public engine::Component {
  CP_COMPONENT(SwitchSceneAtVideoFrame)
 public:
  std::int32_t frame = 1013;
  engine::Ref<EndVideo> video;

  void onEnable() override;
  void update() override;
};
