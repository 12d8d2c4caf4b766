/*
 * Copies totals and bests from the records to the achievements service on every update. Nothing is
 * remembered here, so values skipped while there is no Achievements instance are simply sent on a
 * later frame.
 */
#include "game/services/StatsUpdater.h"

#include "game/records/GameSession.h"
#include "game/records/Progress.h"
#include "game/records/ProgressAndSession.h"
#include "game/services/Achievements.h"

void StatsUpdater::update() {
  Achievements* achievements = Achievements::instance;
  if (!achievements) return;
  // The cast makes the score a float stat; whole numbers up to 16777216 stay exact.
  achievements->SetStat("TotalScore", static_cast<float>(ProgressAndSession::totalScore()));
  achievements->SetStat("TotalTime", ProgressAndSession::totalTime());
  achievements->SetStat("BestSessionScore", static_cast<float>(Progress::bestSessionScore()));
  achievements->SetStat("BestSessionTime", Progress::bestSessionTime());
  achievements->SetStat("NumOfFinish", ProgressAndSession::numOfFinish());
}
