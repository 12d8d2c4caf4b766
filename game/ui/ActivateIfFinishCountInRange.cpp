/*
 * Checks the finish count against a range that includes both ends.
 */
#include "game/ui/ActivateIfFinishCountInRange.h"

#include "game/records/GameSession.h"
#include "game/records/Progress.h"

bool ActivateIfFinishCountInRange::holds() {
  // Outside the Game scene one is added: with none recorded, n is 1 and meets the default min.
  const std::int32_t n = Progress::numOfFinish() + (GameSession::gameScene() != GameScene::Game ? 1 : 0);
  return n >= min && (max == -1 || n <= max);
}
