/*
 * Tests each condition against the current records every frame and passes the ids that hold to
 * Achievements. It keeps no state of its own, so a condition met while the service is not ready is
 * simply tried again on a later frame.
 */
#include "game/services/AchievementsUnlocker.h"

#include <cstdint>

#include "game/records/GameSession.h"
#include "game/records/ProgressAndSession.h"
#include "game/services/Achievements.h"

namespace {

// The session ended within eight minutes of play.
constexpr float kGreyhoundSeconds = 480;
constexpr float kOneHour = 3600;

struct FinishAchievement {
  const char* id;
  std::int32_t finishes;
};
// Each row is tested on its own, so 4 finishes unlock one_set, finish_2 and finish_4 together.
constexpr FinishAchievement kFinishAchievements[] = {
    {"one_set", 1}, {"finish_2", 2}, {"finish_4", 4}, {"finish_6", 6},
    {"finish_8", 8}, {"finish_9", 9}, {"finish_10", 10},
};

}  // namespace

void AchievementsUnlocker::update() {
  Achievements* achievements = Achievements::instance;
  if (!achievements) return;
  auto unlockIf = [achievements](bool condition, const char* id) {
    if (condition) achievements->UnlockAchievement(id);
  };
  const std::int64_t score = GameSession::currentScore();
  // The scene test is essential: during play the time starts below the limit, so the achievement
  // would unlock at once.
  unlockIf(GameSession::gameScene() != GameScene::Game && GameSession::currentTime() <= kGreyhoundSeconds, "greyhound");
  unlockIf(score >= 10, "session_count_10");
  unlockIf(score >= 2000, "session_count_2000");
  unlockIf(score >= 20000, "session_count_20000");
  const std::int32_t finishes = ProgressAndSession::numOfFinish();
  for (const FinishAchievement& a : kFinishAchievements) unlockIf(finishes >= a.finishes, a.id);
  // Stored and session time count together: 3000 s stored plus 600 s now reaches the hour.
  unlockIf(ProgressAndSession::totalTime() >= kOneHour, "time_1h");
}
