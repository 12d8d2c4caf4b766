#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameRun.h"
#include "InProcessGame.h"
#include "game/records/CharacterType.h"
#include "game/records/GameSession.h"

// The seed decides a session's chances, from the first draw on.
using SeedScenarioTest = GameRunTest;

// After five finishes each earlier visitor joins a session by chance, one in four. Seeds
// that follow one another must not draw alike: the mouse, the first draw of the start-up
// pass, comes to about a quarter of the rosters of forty neighbouring seeds, as it would for
// forty launches.
TEST_F(SeedScenarioTest, NeighbouringSeedsDrawTheRosterAsIndependentLaunchesWould) {
  int withMouse = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    const std::string data = path("data" + std::to_string(seed));
    std::filesystem::create_directories(data);
    std::ofstream(data + "/prefs.json") << R"({"Progress":"{\"numOfFinish\":5}"})";
    bool mouse = false;
    runGameInProcess({"--frames", "2", "--seed", std::to_string(seed), "--data-dir", data}, [&](engine::World&) {
      const auto& roster = GameSession::characters();
      mouse = std::find(roster.begin(), roster.end(), CharacterType::Mouse) != roster.end();
    });
    withMouse += mouse;
  }
  EXPECT_GE(withMouse, 5);
  EXPECT_LE(withMouse, 15);
}

// Headless runs repeat: without --seed the seed is 1, and the trace names it either way.
TEST_F(SeedScenarioTest, TheTraceNamesTheSeedOfTheRun) {
  struct Case {
    std::vector<std::string> args;
    std::int64_t seed;
  } cases[] = {{{}, 1}, {{"--seed", "4242"}, 4242}};
  for (const Case& c : cases) {
    ASSERT_EQ(run("frames 2\nquit\n", "seed.jsonl", c.args), 0) << errors();
    const auto host = events("seed.jsonl", "host");
    ASSERT_EQ(host.size(), 1u);
    EXPECT_EQ(host[0].at("seed"), c.seed);
  }
}
