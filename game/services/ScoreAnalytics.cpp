/*
 * Sends the session score and remembers it, so that each update compares the current score with
 * the last one sent.
 */
#include "game/services/ScoreAnalytics.h"

#include "game/records/GameSession.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsUtils.h"

void ScoreAnalytics::start() { SendNow(); }

void ScoreAnalytics::update() {
  // After 12 was sent, 14 is still in the same band, while 15 opens the next and is sent.
  if (!AnalyticsUtils::SharesScoreSlot(lastSentScore, GameSession::currentScore())) SendNow();
}

void ScoreAnalytics::onApplicationPause(bool paused) {
  if (paused) SendNow();
}

void ScoreAnalytics::SendNow() {
  lastSentScore = GameSession::currentScore();
  Analytics::SendSessionScore(world(), lastSentScore);
}
