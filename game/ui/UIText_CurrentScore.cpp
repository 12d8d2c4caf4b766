/*
 * Formats the session's current score through NumberText whenever the base class runs step, and
 * does nothing without a text component.
 */
#include "game/ui/UIText_CurrentScore.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/records/GameSession.h"
#include "game/ui/NumberText.h"

void UIText_CurrentScore::step() {
  if (auto* text = node().getComponent<engine::ui::Text>()) text->setText(NumberText(GameSession::currentScore()).view());
}
