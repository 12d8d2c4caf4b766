#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// On the loading and the restarting screen: the start-up pass when shown (fold or reset the
// session, draw its visitors, save, load the game scene in the background), then a loading
// bar and, once the game scene and the achievements service are ready, the first screen.
class UIStartupLoadScene : public engine::Component {
  CP_COMPONENT(UIStartupLoadScene)
 public:
  engine::Ref<engine::Node> titleState;
  // Also carries the UIChangeStateIfGameFinished whose unlock screens the pass consults.
  engine::Ref<engine::Node> ingameState;
  std::string firstScene = "Main_Scene";
  float minTime = 1;
  float stateTime = 0;
  float progress = 0;

  void onEnable() override;
  void update() override;
  void onDisable() override { progress = 0; }

 private:
  engine::Node* unlockScreen() const;
  engine::Node* firstScreen() const;
};
