#pragma once
#include "engine/core/ObjectRegistry.h"
#include "game/localization/StepEveryFrame.h"

namespace engine {
class Node;
}

// Names the node's language after a node, so a language button is simply named after its code.
class LanguageFromObjectName : public StepEveryFrame {
  CP_COMPONENT(LanguageFromObjectName)
 public:
  static constexpr int kFrameOrder = -100;

  // The node whose name is the code; the own node when empty.
  engine::Ref<engine::Node> target;

 protected:
  void step() override;
};
