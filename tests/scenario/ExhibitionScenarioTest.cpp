#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "GameRun.h"

// Exhibition mode through the real game: with the setting on, the start-up discards a stored
// session in progress; after a press, more than 100 s without input sends the game back to its
// first scene, and the title waits for the next visitor to the stand.
using ExhibitionScenarioTest = GameRunTest;

TEST_F(ExhibitionScenarioTest, IdleStandStartsOverAndDiscardsTheSession) {
  ASSERT_EQ(run("until count >= 3 within 60\nquit\n", "play.jsonl", {"--autoplay"}), 0) << errors();
  ASSERT_EQ(stored("GameSession").at("currentScore"), 3);

  nlohmann::json prefs = nlohmann::json::parse(read(path("data/prefs.json")));
  prefs["Settings"] = R"({"exhibitionMode":true,"language":""})";
  std::ofstream(path("data/prefs.json")) << prefs.dump();

  // With the setting on, every start-up discards the unfinished session: the title first.
  const std::string start = "until screen Title within 10\ndown\nframes 3\nup\nuntil screen Ingame within 5\n";
  ASSERT_EQ(run(start + "wait 99.5\nquit\n", "short.jsonl"), 0) << errors();
  EXPECT_EQ(screens("short.jsonl"), (std::vector<std::string>{"Loading", "Title", "Ingame"})) << "100 s have not passed";

  ASSERT_EQ(run(start + "wait 100.2\nuntil screen Title within 5\nquit\n", "idle.jsonl"), 0) << errors();
  EXPECT_EQ(screens("idle.jsonl"), (std::vector<std::string>{"Loading", "Title", "Ingame", "Loading", "Title"}));
  EXPECT_EQ(stored("GameSession").at("currentScore"), 0) << "the unfinished session is discarded";
}
