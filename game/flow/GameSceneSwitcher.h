#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Keeps exactly one game-scene node (play, end film, unlock) active: the target.
class GameSceneSwitcher : public engine::Component {
  CP_COMPONENT(GameSceneSwitcher)
 public:
  static constexpr int kFrameOrder = 3001;

  engine::Ref<engine::Node> targetScene;
  engine::Ref<engine::Node> currentScene;

  void onEnable() override { apply(); }
  void update() override { apply(); }

 private:
  void apply();
};
