#pragma once
#include <cstdint>

// The progress as it will be once the running session is folded into it, for displays and
// achievements that must count the session before the next start-up folds it.
class ProgressAndSession {
 public:
  // Counts a session that has left GameScene::Game, one step before the fold does.
  static std::int32_t numOfFinish();
  static bool hotokeFound();
  static float totalTime();
  static std::int64_t totalScore();
};
