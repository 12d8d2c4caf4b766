#include "game/records/ProgressAndSession.h"

#include "game/records/GameSession.h"
#include "game/records/Progress.h"

std::int32_t ProgressAndSession::numOfFinish() {
  return Progress::numOfFinish() + (GameSession::gameScene() != GameScene::Game ? 1 : 0);
}

bool ProgressAndSession::hotokeFound() { return Progress::hotokeFound() || GameSession::hotokeFound(); }

float ProgressAndSession::totalTime() { return GameSession::currentTime() + Progress::totalTime(); }

std::int64_t ProgressAndSession::totalScore() { return GameSession::currentScore() + Progress::totalScore(); }
