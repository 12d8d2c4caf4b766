#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameRun.h"

// Returning players, as the stored progress makes them: the start-up pass draws the session's
// roster from the number of finishes (or keeps the stored one of a session in progress), and
// the automatic player plays the session.
class UnlockablesScenarioTest : public GameRunTest {
 protected:
  // A stored progress of `finishes`; with `roster`, also a session in progress at `count`
  // with that roster, which the start-up pass keeps.
  void store(int finishes, const std::vector<int>& roster = {}, std::int64_t count = 1) const {
    std::filesystem::create_directories(path("data"));
    nlohmann::json prefs{{"Progress", nlohmann::json{{"numOfFinish", finishes}}.dump()}};
    if (!roster.empty())
      prefs["GameSession"] = nlohmann::json{{"characters", roster}, {"currentScore", count}, {"gameScene", 0}}.dump();
    std::ofstream(path("data/prefs.json")) << prefs.dump();
  }
  // The count of the frame in which `node` was first shown (the schedule writes the frame's
  // count after it shows a visitor), and whether it was hidden again after that.
  struct Shown {
    std::int64_t at = -1;
    bool hiddenAgain = false;
  };
  Shown shown(const std::string& trace, const std::string& node) const {
    Shown s;
    std::int64_t count = 0, shownInFrame = -1;
    for (const std::string& line : lines(read(path(trace)))) {
      const nlohmann::json e = nlohmann::json::parse(line);
      if (e.at("ev") == "count") {
        count = e.at("value");
        if (e.at("f") == shownInFrame) s.at = count;
      }
      if (e.at("ev") != "active" || e.at("node") != node) continue;
      if (e.at("value") == true && s.at < 0) {
        s.at = count;
        shownInFrame = e.at("f");
      }
      if (e.at("value") == false && s.at >= 0) s.hiddenAgain = true;
    }
    return s;
  }
  // The states `node` entered once the count had reached `from`.
  std::vector<std::string> statesFrom(const std::string& trace, const std::string& node, std::int64_t from) const {
    std::vector<std::string> states;
    std::int64_t count = 0;
    for (const std::string& line : lines(read(path(trace)))) {
      const nlohmann::json e = nlohmann::json::parse(line);
      if (e.at("ev") == "count") count = e.at("value");
      if (e.at("ev") == "state" && e.at("node") == node && count >= from) states.push_back(e.at("to"));
    }
    return states;
  }
  static bool has(const std::vector<std::string>& states, const std::string& state) {
    return std::find(states.begin(), states.end(), state) != states.end();
  }
};

// Each finish unlocks the next visitor, which the roster then always draws: the visitor comes
// at its count, plays its episode, leaves, and the count goes on past it. The mouse's visit
// used to take the button at 3 and never give it back.
TEST_F(UnlockablesScenarioTest, EachNewlyUnlockedVisitorComesAtItsCountLeavesAndTheCountGoesOn) {
  struct Case {
    int finishes;
    int character;  // CharacterType
    const char* node;
    std::int64_t comesAt;  // -1: whenever the seal, which shows the dwarf first, is in place
    std::int64_t playTo;
  };
  const Case cases[] = {{1, 0, "game_mouse", 3, 40},
                        {2, 1, "game_bird", 25, 60},
                        {3, 2, "game_dwarf", -1, 60},
                        {4, 3, "game_elephant", 70, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    std::filesystem::remove_all(path("data"));
    store(c.finishes);
    const std::string trace = std::string(c.node) + ".jsonl";
    ASSERT_EQ(run("until count >= " + std::to_string(c.playTo) + " within 600\nquit\n", trace, {"--autoplay"}), 0)
        << errors();
    const nlohmann::json roster = stored("GameSession").at("characters");
    EXPECT_NE(std::find(roster.begin(), roster.end(), c.character), roster.end());
    const Shown s = shown(trace, c.node);
    if (c.comesAt >= 0) {
      EXPECT_EQ(s.at, c.comesAt);
    } else {
      EXPECT_GT(s.at, 0);
    }
    EXPECT_TRUE(s.hiddenAgain);
  }
}

// With every unlockable visitor in the session, play goes on through the elephant's last visit
// and the 200 film, and in automatic mode each of them takes its automatic states.
TEST_F(UnlockablesScenarioTest, WithTheRosterFullPlayReachesAutomaticModeWhereEachVisitorGoesOn) {
  store(5, {0, 1, 2, 3}, 160);
  // The otter's slaps and pulls raise the count fast once automatic mode has begun, so the
  // run watches automatic mode for a while rather than to a count.
  ASSERT_EQ(run("until count >= 201 within 900\nwait 40\nquit\n", "full.jsonl", {"--autoplay"}), 0) << errors();
  EXPECT_TRUE(has(statesFrom("full.jsonl", "game_elephant", 200), "elephant_1_loop_auto"));
  EXPECT_TRUE(has(statesFrom("full.jsonl", "game_elephant", 200), "elephant_1_AfterExhaling_auto"));
  EXPECT_TRUE(has(statesFrom("full.jsonl", "game_mouse", 200), "game_mouse_6_exit_f_mouse_auto"))
      << "blown off by the automatic spray";
  EXPECT_TRUE(has(statesFrom("full.jsonl", "game_bird", 200), "bird_2_transition"));
  EXPECT_TRUE(has(statesFrom("full.jsonl", "birdpoop2", 200), "birdpoop2_2-2_auto"));
  EXPECT_EQ(shown("full.jsonl", "game_elephant").at, 165);
}

// A session quit while the mouse rides the dog resumes at its count and plays on: nothing of
// the visit holds the button in the new scene.
TEST_F(UnlockablesScenarioTest, ASessionQuitWhileTheMouseRidesPlaysOnWhenResumed) {
  store(1);
  ASSERT_EQ(run("until state game_mouse game_mouse_1_loop within 300\nwait 1\nquit\n", "ride.jsonl", {"--autoplay"}), 0)
      << errors();
  const std::int64_t quitAt = stored("GameSession").at("currentScore");
  ASSERT_EQ(run("until count >= " + std::to_string(quitAt + 3) + " within 60\nquit\n", "resumed.jsonl", {"--autoplay"}), 0)
      << errors();
  EXPECT_EQ(screens("resumed.jsonl").back(), "Ingame");
}
