#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"

// A session played to count 19 by the automatic player, quit, and started again with the
// same data folder: the second run resumes in the in-game screen at 19 with the same roster.
using ResumeScenarioTest = GameRunTest;

TEST_F(ResumeScenarioTest, SessionInProgressResumesInGameWithItsCountAndRoster) {
  ASSERT_EQ(run("until count >= 19 within 300\nquit\n", "first.jsonl", {"--autoplay"}), 0) << errors();
  const std::vector<std::string> first = screens("first.jsonl");
  ASSERT_GE(first.size(), 3u);
  EXPECT_EQ(first[0], "Loading");
  EXPECT_EQ(first[1], "Title") << "a fresh data folder starts a new session";
  const nlohmann::json played = stored("GameSession");
  EXPECT_EQ(played.at("currentScore"), 19);
  EXPECT_EQ(played.at("gameScene"), 0);

  ASSERT_EQ(run("until screen Ingame within 10\nframes 30\nquit\n", "second.jsonl"), 0) << errors();
  EXPECT_EQ(screens("second.jsonl"), (std::vector<std::string>{"Loading", "Ingame"})) << "no title for a session in progress";
  const nlohmann::json resumed = stored("GameSession");
  EXPECT_EQ(resumed.at("currentScore"), 19);
  EXPECT_EQ(resumed.at("characters"), played.at("characters"));
  EXPECT_GE(resumed.at("currentTime").get<double>(), played.at("currentTime").get<double>());
}
