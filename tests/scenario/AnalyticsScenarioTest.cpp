#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"

// "sessionScore" in a real session played by the automatic player: the count at the scene's
// start, one event each time the count enters a new band, and the count when the application
// is paused, band or not.
namespace {

class AnalyticsScenarioTest : public GameRunTest {};

TEST_F(AnalyticsScenarioTest, SessionScoreAtStartAtEachNewBandAndOnPause) {
  ASSERT_EQ(run("wait 40\npause on\nwait 0.5\npause off\nwait 0.5\nquit\n", "trace.jsonl", {"--autoplay"}), 0) << errors();
  std::vector<long> sent;
  for (const auto& e : events("trace.jsonl", "analytics"))
    if (e.at("name") == "sessionScore") sent.push_back(e.at("score").get<long>());
  std::vector<long> paused;
  double pausedAt = 0;
  for (const auto& e : events("trace.jsonl", "app"))
    if (e.value("event", "") == "pause" && e.value("value", false)) pausedAt = e.at("t").get<double>();
  ASSERT_GT(pausedAt, 0);
  long countAtPause = 0;
  for (const auto& e : events("trace.jsonl", "count"))
    if (e.at("t").get<double>() <= pausedAt) countAtPause = e.at("value").get<long>();
  ASSERT_GE(countAtPause, 20) << "the player should be well past the first bands by then";

  // Up to the pause: exactly the band steps the count passed, then the count at the pause.
  std::vector<long> expected{0};
  for (long step : {1, 2, 5, 10, 15, 20, 25, 30, 40, 50, 75, 100})
    if (step <= countAtPause) expected.push_back(step);
  if (expected.back() != countAtPause) expected.push_back(countAtPause);
  ASSERT_GE(sent.size(), expected.size());
  EXPECT_EQ(std::vector<long>(sent.begin(), sent.begin() + long(expected.size())), expected);
}

}  // namespace
