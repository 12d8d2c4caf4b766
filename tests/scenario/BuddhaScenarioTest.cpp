#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameRun.h"

namespace {

class BuddhaScenario : public GameRunTest {
 protected:
  // A fresh data folder (no achievements yet) with a stored session at `count`, `flowers`
  // standing after `buddhas` appearances.
  void storeSession(int count, int flowers, int buddhas) const {
    std::filesystem::remove_all(path("data"));
    std::filesystem::create_directories(path("data"));
    const nlohmann::json session = {{"characters", nlohmann::json::array()},
                                    {"currentScore", count},
                                    {"currentTime", 600},
                                    {"gameScene", 0},
                                    {"otterState", 0},
                                    {"NumFlowers", flowers},
                                    {"TotalBuddhaAppearances", buddhas},
                                    {"TotalFlowerCount", flowers + 3 * buddhas}};
    std::ofstream(path("data/prefs.json")) << nlohmann::json{{"GameSession", session.dump()}}.dump();
  }
  bool unlocked(const std::string& trace, const std::string& id) const {
    for (const auto& e : events(trace, "achievement"))
      if (e.at("op") == "unlock" && e.at("id") == id) return true;
    return false;
  }
};

// A session resumed with three flowers standing calls the buddha at once. Calling it for the
// third time before count 130 earns "hot_seeds"; at 130 it does not. The third visit ends the
// flower cycles: the buddha is found for good, the dog is back in its base look, and the
// small buddha comes and earns "buddha_dog"; the count goes on.
TEST_F(BuddhaScenario, TheThirdBuddhaBeforeOneThirtyEarnsHotSeedsAndIsFound) {
  struct Case {
    int count;
    bool hotSeeds;
  };
  for (const Case c : {Case{125, true}, Case{130, false}}) {
    SCOPED_TRACE(c.count);
    storeSession(c.count, 3, 2);
    const std::string trace = "third_" + std::to_string(c.count) + ".jsonl";
    // The player may be holding on into the dog vision when the look would change; the change
    // waits for the dog's next rest.
    ASSERT_EQ(run("until state game_hotoke game_hotoke_1 within 20\n"
                  "until state game_igaguri game_dog_ke1-0_rev within 120\n"
                  "until count >= " + std::to_string(c.count + 2) + " within 60\nquit\n",
                  trace, {"--autoplay"}),
              0)
        << errors();
    EXPECT_EQ(unlocked(trace, "hot_seeds"), c.hotSeeds);
    EXPECT_TRUE(unlocked(trace, "buddha_dog"));
    EXPECT_TRUE(stored("Progress").at("hotokeFound"));
    EXPECT_EQ(stored("GameSession").at("TotalBuddhaAppearances"), 3);
  }
}

// A pause while the buddha is there holds its visit: the look changes ten seconds of play
// after the call, not of the pause, and then the button comes back and the count goes on.
// (The player here rests through the visit, so the dog is at rest when its look changes.)
TEST_F(BuddhaScenario, APauseDuringTheVisitHoldsItAndTheLookStillChanges) {
  storeSession(111, 3, 0);
  ASSERT_EQ(run("until state game_hotoke game_hotoke_1 within 20\nwait 3\nkey Escape down\nframes 2\nkey Escape up\n"
                "until screen Pause within 5\nwait 8\nkey Escape down\nframes 2\nkey Escape up\n"
                "until screen Ingame within 5\nuntil state game_igaguri game_dog_ke0-1 within 20\n"
                "until state game_igaguri game_dog_ke1_stay within 5\ndown\nuntil count >= 112 within 5\nup\nquit\n",
                "pause.jsonl"),
            0)
      << errors();
  double called = -1, paused = -1, resumed = -1, changed = -1;
  for (const auto& e : events("pause.jsonl", "state")) {
    if (e.at("node") == "game_hotoke" && e.at("to") == "game_hotoke_1" && called < 0) called = e.at("t");
    if (e.at("node") == "game_igaguri" && e.at("to") == "game_dog_ke0-1" && changed < 0) changed = e.at("t");
  }
  for (const auto& e : events("pause.jsonl", "screen")) {
    if (e.at("screen") == "Pause" && paused < 0) paused = e.at("t");
    if (e.at("screen") == "Ingame" && paused >= 0 && resumed < 0) resumed = e.at("t");
  }
  ASSERT_GE(called, 0);
  ASSERT_GT(resumed, paused);
  EXPECT_GE(changed - called, 10 + (resumed - paused) - 0.5) << "the pause's time does not count";
  EXPECT_EQ(stored("GameSession").at("TotalBuddhaAppearances"), 1);
}

}  // namespace
