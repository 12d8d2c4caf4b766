#pragma once
#include "engine/core/Component.h"
#include "engine/core/KeyCode.h"

// Raises the node's click flag when a dedicated key goes down (Escape for "back", say),
// unless the nearest canvas group at or above the node is not interactable: a menu covered
// by a dialog must not answer its keys.
class UIButtonFromKeyPress : public engine::Component {
  CP_COMPONENT(UIButtonFromKeyPress)
 public:
  engine::KeyCode key = engine::KeyCode::None;

  void awake() override;
  void update() override;
};
