/*
 * Looks the character up in the session each frame and switches the node's Graphic, writing only
 * on a change; without a Graphic it does nothing.
 */
#include "game/ui/UICharacterAura.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "game/records/GameSession.h"

void UICharacterAura::update() {
  auto* graphic = node().getComponent<engine::ui::Graphic>();
  if (!graphic) return;
  const bool has = GameSession::HasCharacter(character);
  if (graphic->enabled() != has) graphic->setEnabled(has);
}
