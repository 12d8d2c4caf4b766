#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// On the in-game screen: when the ending asks for the end screen (showEndScreen), shows the
// unlock screen that belongs to this finish, or reloads the game when there is none.
class UIChangeStateIfGameFinished : public engine::Component {
  CP_COMPONENT(UIChangeStateIfGameFinished)
 public:
  static constexpr int kFrameOrder = 2000;

  // Entry k: the unlock screen of the k-th finished session.
  std::vector<engine::Ref<engine::Node>> targetStates;

  // The unlock screen for the finish count the session will have once folded, or null.
  engine::Node* GetUnlockTargetState() const;

  void update() override;
};
