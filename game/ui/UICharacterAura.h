#pragma once
#include "engine/core/Component.h"
#include "game/records/CharacterType.h"

// The glow behind a visitor's picture: drawn exactly while the session's roster has it.
class UICharacterAura : public engine::Component {
  CP_COMPONENT(UICharacterAura)
 public:
  CharacterType character = CharacterType::Mouse;

  void onEnable() override { update(); }
  void update() override;
};
