#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"

// The hidden debug menu in the real game: Shift + D held over 5 s shows it over the in-game
// screen, its "+10" adds ten to the count, and the same hold hides it again.
using DebugMenuScenarioTest = GameRunTest;

TEST_F(DebugMenuScenarioTest, TheGestureShowsTheMenuAndItsCountButtonAddsToTheCount) {
  // "+10" sits 130 units left of and 186 below the card's centre, the middle of 1280 x 720.
  const std::string gesture = "key Shift down\nkey D down\nwait 5.2\nkey D up\nkey Shift up\nframes 2\n";
  const std::string script = "until screen Title within 10\ndown\nframes 3\nup\nuntil screen Ingame within 5\n" + gesture +
                             "pointer 510 174\nframes 2\ndown\nframes 2\nup\nframes 5\n" + gesture + "quit\n";
  ASSERT_EQ(run(script, "debug.jsonl", {"-platform", "Android"}), 0) << errors();
  std::vector<bool> shown;
  for (const auto& e : events("debug.jsonl", "active"))
    if (e.at("node") == "DebugMenu") shown.push_back(e.at("value").get<bool>());
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
  const auto counts = events("debug.jsonl", "count");
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.back().at("value"), 10);
}
