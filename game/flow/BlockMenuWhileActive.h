#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Node;
}

// While any node carrying this is active, the menu button stays blocked (blockMenu).
class BlockMenuWhileActive : public engine::Component {
  CP_COMPONENT(BlockMenuWhileActive)
 public:
  // Shared by every instance for the whole process: it outlives scene reloads, and a
  // blocker whose scene is unloaded is disabled first and so removes itself.
  inline static std::vector<engine::Node*> blockers;

  void onEnable() override;
  void onDisable() override;

 private:
  static void publish();
};
