#pragma once
#include "engine/core/Component.h"

namespace engine {
class Node;
}

// Fades, disables and hides from the pointer a whole subtree of the interface at once. Groups
// nest: alphas multiply, and any group that is not interactable (or does not block raycasts)
// makes the elements below it so too, unless a group below ignores its parents.
namespace engine::ui {

struct ElementParts;

class CanvasGroup final : public Component {
  CP_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups at and above a node allow.
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The state below `node`, given the state above it.
  static State combine(const Node& node, State above);
  // The same, with the interface parts of the node at hand.
  static State combine(const Node& node, const ElementParts& parts, State above);
  // The state below `node`, walking up to the root.
  static State stateAt(const Node& node);
};

}  // namespace engine::ui
