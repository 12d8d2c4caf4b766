#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Once the end film has stood still for `delay` seconds of game time, moves the game scene
// on to the node named by the TargetScene beside it (the unlock part).
class SwitchSceneAfterMusicStopped : public engine::Component {
  CP_COMPONENT(SwitchSceneAfterMusicStopped)
 public:
  float delay = 3;
  float timeSinceVideoFinished = 0;
  engine::Ref<engine::Node> endVideo;

  void onEnable() override;
  void update() override;
};
