#pragma once
#include "engine/core/Component.h"

namespace engine {
class Node;
}

// The button on this node was clicked in this frame: a flag shared by every input source and
// every button action across the subsystems, so it sits with the other shared flags. Cleared first thing every frame; every
// source (pointer, keyboard navigation, a dedicated key, a toggle) raises it before the
// readers run, so each reader sees a click in exactly one frame.
class UIButtonState final : public engine::Component {
  CP_COMPONENT(UIButtonState)
 public:
  static constexpr int kFrameOrder = -9999;

  bool isClicked = false;

  // The node's flag, added when the scene data has none (every source and reader needs one).
  static UIButtonState& require(engine::Node& node);
  // Whether the node has a flag raised this frame.
  static bool clicked(const engine::Node& node);

  void update() override { isClicked = false; }
  void onDisable() override { isClicked = false; }
};
