/*
 * Shifts the node left by the score's digit count: with the default width 84.8 below 10, 42.4
 * below 100, then 0.
 */
#include "game/ui/UIGameScoreOffset.h"

#include "engine/core/Node.h"
#include "game/records/GameSession.h"

void UIGameScoreOffset::step() {
  const std::int64_t count = GameSession::currentScore();
  const float digits = count < 10 ? 1.0f : (count < 100 ? 0.5f : 0.0f);
  node().localPosition = {-oneDigitWidth * digits, 0, 0};
}
