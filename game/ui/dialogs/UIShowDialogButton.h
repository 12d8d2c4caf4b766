/*
 * The counterpart of UICloseDialogButton: this one activates the node in dialog, which has to be
 * set for clicks to have effect.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// A click opens `dialog`.
class UIShowDialogButton : public engine::Component {
  CP_COMPONENT(UIShowDialogButton)
 public:
  static constexpr int kFrameOrder = 100;
  engine::Ref<engine::Node> dialog;

  void update() override;
};
