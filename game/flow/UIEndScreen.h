#pragma once
// On the end screen: after waitTime seconds it asks its screen manager for the unlock screen
// of this finish (targetStates[k] for the k-th finished session, counting from 0), or, once
// every unlock has been shown in earlier sessions, reloads the game to its start screen. It
// asks again every frame while it stays shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class UIEndScreen : public engine::Component {
  CP_COMPONENT(UIEndScreen)

 public:
  float waitTime = 2;
  float time = 0;
  std::vector<engine::Ref<engine::Node>> targetStates;

  void onEnable() override { time = 0; }
  void update() override;
};
