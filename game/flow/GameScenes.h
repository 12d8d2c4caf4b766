#pragma once
#include "engine/core/Component.h"

namespace engine {
class Node;
}

// The game scene's root of game-scene nodes: the address through which the ending moves
// from one part to the next.
class GameScenes : public engine::Component {
  CP_COMPONENT(GameScenes)
 public:
  // Set when enabled; the last one enabled wins.
  inline static GameScenes* instance = nullptr;

  // Sets the target of the GameSceneSwitcher on the same node.
  void SetTargetScene(engine::Node* scene);

  void onEnable() override { instance = this; }
  void onDestroy() override;
};
