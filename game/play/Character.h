#pragma once
#include "engine/core/Component.h"
#include "game/records/CharacterType.h"

// Marks a node (an unlock picture, an icon) as belonging to one visitor, for the widgets
// that show or hide it by the roster.
class Character : public engine::Component {
  CP_COMPONENT(Character)

 public:
  CharacterType character = CharacterType::Mouse;
};
