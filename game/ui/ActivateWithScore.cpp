/*
 * Tests the session's score for equality, so going past the wanted score ends the condition.
 */
#include "game/ui/ActivateWithScore.h"

#include "game/records/GameSession.h"

bool ActivateWithScore::holds() {
  return GameSession::currentScore() == score;
}
