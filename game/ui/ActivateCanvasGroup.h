#pragma once
#include "engine/core/Component.h"

// Makes the node's canvas group visible and interactive exactly while the node's IsActive
// holds; the node itself stays active, so its own conditions and effects keep running.
class ActivateCanvasGroup : public engine::Component {
  CP_COMPONENT(ActivateCanvasGroup)
 public:
  static constexpr int kFrameOrder = 150;

  void onEnable() override { update(); }
  void update() override;
};
