/*
 * Combines the stored record with the running session afresh on each call and writes nothing back
 * to either.
 */
#include "game/records/ProgressAndSession.h"

#include "game/records/CountArithmetic.h"
#include "game/records/GameSession.h"
#include "game/records/Progress.h"

std::int32_t ProgressAndSession::numOfFinish() {
  const std::int32_t stored = Progress::numOfFinish();
  // With 4 stored finishes this gives 4 while the scene is Game and counts::next(4) in any other
  // scene.
  return GameSession::gameScene() != GameScene::Game ? counts::next(stored) : stored;
}

bool ProgressAndSession::hotokeFound() { return Progress::hotokeFound() || GameSession::hotokeFound(); }

float ProgressAndSession::totalTime() { return counts::addSeconds(GameSession::currentTime(), Progress::totalTime()); }

std::int64_t ProgressAndSession::totalScore() { return counts::add(GameSession::currentScore(), Progress::totalScore()); }
