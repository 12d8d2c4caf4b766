#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}
class AutoSelectable;

// Keeps one element of a menu selected in keyboard mode, so arrows and Enter work at once:
// when the menu opens it selects its AutoSelectable of lowest priority (or the element preset
// in selectedObject, as the language menu does), and a selection moved outside the menu is
// pulled back next frame. Each new selection plays the selection sound once. In pointer mode
// there is no selection. With keepSelected the menu reopens on the element last selected.
class UISelectButton : public engine::Component {
  CP_COMPONENT(UISelectButton)
 public:
  static constexpr int kFrameOrder = 2100;

  engine::Ref<engine::Node> selectedObject;
  bool keepSelected = false;
  engine::Ref<engine::Node> lastSelectedObject;
  // Reused by every search, so opening a menu allocates nothing once warmed up.
  inline static std::vector<AutoSelectable*> autoSelectables;

  // The node of the lowest-priority AutoSelectable on an active node at or below `parent`.
  static engine::Node* FindSelectableObject(engine::Node& parent);

  void update() override;
  void onDisable() override;
};
