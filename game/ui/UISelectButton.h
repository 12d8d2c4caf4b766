#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}
class AutoSelectable;

// The element a menu selects for keyboard navigation when it opens. This holds the menu's
// selection fields, which the language menu presets (UISelectActiveLanguageButton); the rules
// that apply and keep the selection come with keyboard navigation.
class UISelectButton : public engine::Component {
  CP_COMPONENT(UISelectButton)
 public:
  static constexpr int kFrameOrder = 2100;

  engine::Ref<engine::Node> selectedObject;
  bool keepSelected = false;
  engine::Ref<engine::Node> lastSelectedObject;
  // Reused by every search, so opening a menu allocates nothing once warmed up.
  inline static std::vector<AutoSelectable*> autoSelectables;
};
