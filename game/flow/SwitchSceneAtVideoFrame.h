#pragma once
// Moves the session's scene group on (to the TargetScene beside it) once the end film stands
// at `frame` or later, asking again every frame while it does.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class EndVideo;

class SwitchSceneAtVideoFrame : public engine::Component {
  CP_COMPONENT(SwitchSceneAtVideoFrame)

 public:
  std::int32_t frame = 1013;
  engine::Ref<EndVideo> video;  // the scene's, found when enabled

  void onEnable() override;
  void update() override;
};
