#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"

// The dog's effort voice in the player's own sit-ups, as the player hears it.
using SitUpVoiceScenarioTest = GameRunTest;

namespace {
int voices(const std::vector<nlohmann::json>& sounds) {
  int n = 0;
  for (const auto& s : sounds) n += s.at("clip") == "hukkin_voice_normal" && s.at("op") == "oneShot";
  return n;
}
}  // namespace

TEST_F(SitUpVoiceScenarioTest, EachHeldSitUpSaysItsEffortOnceAndAShortOneNone) {
  const std::string start = "until screen Title within 10\ndown\nframes 3\nup\nuntil screen Ingame within 5\nwait 0.5\n";
  std::string held = start;
  for (int count = 1; count <= 3; ++count)
    held += "down\nuntil count >= " + std::to_string(count) + " within 5\nup\nuntil state game_igaguri stay within 5\n";
  ASSERT_EQ(run(held + "quit\n", "held.jsonl"), 0) << errors();
  EXPECT_EQ(voices(events("held.jsonl", "sound")), 3);
  EXPECT_EQ(events("held.jsonl", "count").size(), 3u);

  // Let go a fifth of a second into the rise: well short of the top, and of the effort.
  ASSERT_EQ(run(start + "down\nwait 0.2\nup\nuntil state game_igaguri stay within 5\nwait 1\nquit\n", "short.jsonl",
                {"--data-dir", path("fresh")}),
            0)
      << errors();
  EXPECT_EQ(voices(events("short.jsonl", "sound")), 0);
  EXPECT_TRUE(events("short.jsonl", "count").empty());
}
