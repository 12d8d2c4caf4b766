#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRun.h"

// The end of a session as the game plays it: the otter, the end film, its score part, the
// unlock screen, the end screen and the reload into the next session, and a stored session
// resumed at each part of its ending.
class EndScenarioTest : public GameRunTest {
 protected:
  // A data folder holding a session (and, optionally, a progress record) as the game stores them.
  void storeSession(const nlohmann::json& session, const nlohmann::json& progress = nullptr) const {
    std::filesystem::create_directories(path("data"));
    nlohmann::json prefs = {{"GameSession", session.dump()}};
    if (!progress.is_null()) prefs["Progress"] = progress.dump();
    std::ofstream(path("data/prefs.json")) << prefs.dump();
  }
  static nlohmann::json session(std::int64_t count, int gameScene, int otterState = 1) {
    return {{"characters", nlohmann::json::array()}, {"currentScore", count}, {"currentTime", 300.5},
            {"gameScene", gameScene},                {"otterState", otterState}};
  }
  std::vector<nlohmann::json> progressEvents(const std::string& trace) const {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& e : events(trace, "analytics"))
      if (e.at("name") == "progress") found.push_back(e);
    return found;
  }
  bool filmPlayed(const std::string& trace) const {
    for (const nlohmann::json& e : events(trace, "film"))
      if (e.at("node") == "game_last_movie" && e.at("op") == "play") return true;
    return false;
  }
  // Progress.numOfFinish as stored; a progress record never changed is not stored at all.
  int storedFinishes() const {
    const nlohmann::json prefs = nlohmann::json::parse(read(path("data/prefs.json")));
    return prefs.contains("Progress") ? stored("Progress").at("numOfFinish").get<int>() : 0;
  }
};

// From a fresh data folder the built-in player plays a whole first session: it ends with the
// otter, the end film and its score part, the first finish unlocks the mouse, and the reload
// folds the session and starts the next one with the mouse in its roster.
TEST_F(EndScenarioTest, AFreshPlayerFinishesTheFirstSessionAndTheNextOneHasTheMouse) {
  // A whole session with its films takes about ten game minutes.
  ASSERT_EQ(run("until screen Unlock_Mouse within 900\nuntil screen Title within 30\nframes 30\nquit\n", "first.jsonl",
                {"--autoplay", "--seconds", "1000"}),
            0)
      << errors();
  const std::vector<std::string> shown = screens("first.jsonl");
  ASSERT_GE(shown.size(), 6u);
  EXPECT_EQ(shown[1], "Title");
  const std::vector<std::string> ending = {"Unlock_Mouse", "End", "Restarting", "Title"};
  EXPECT_NE(std::search(shown.begin(), shown.end(), ending.begin(), ending.end()), shown.end());
  EXPECT_TRUE(filmPlayed("first.jsonl"));
  // The mouse's card: the crackle starts with it and the pop comes while it shows.
  double unlockShown = -1, endShown = -1, crackle = -1, pop = -1;
  for (const nlohmann::json& e : events("first.jsonl", "screen"))
    if (e.at("screen") == "Unlock_Mouse") unlockShown = e.at("t").get<double>();
    else if (e.at("screen") == "End" && unlockShown >= 0 && endShown < 0) endShown = e.at("t").get<double>();
  for (const nlohmann::json& e : events("first.jsonl", "sound")) {
    const double t = e.at("t").get<double>();
    if (t < unlockShown || e.at("op") == "stop") continue;  // the in-game screen pops with it too
    if (e.at("source") == "unlock_noise" && crackle < 0) crackle = t;
    if (e.at("source") == "unlock_item" && pop < 0) pop = t;
  }
  EXPECT_EQ(crackle, unlockShown);
  EXPECT_GT(pop, unlockShown + 1);
  EXPECT_LT(pop, endShown);

  const nlohmann::json progress = stored("Progress");
  EXPECT_EQ(progress.at("numOfFinish"), 1);
  EXPECT_GE(progress.at("bestSessionScore").get<std::int64_t>(), 300) << "the otter's pull comes after 300";
  EXPECT_EQ(progress.at("totalScore"), progress.at("bestSessionScore"));
  EXPECT_GT(progress.at("bestSessionTime").get<double>(), 0);
  EXPECT_EQ(progress.at("totalTime"), progress.at("bestSessionTime"));
  const auto folds = progressEvents("first.jsonl");
  ASSERT_EQ(folds.size(), 1u);
  EXPECT_EQ(folds[0].at("numOfFinish"), 1);
  EXPECT_EQ(folds[0].at("bestSessionScore"), progress.at("bestSessionScore"));

  const nlohmann::json next = stored("GameSession");
  EXPECT_EQ(next.at("gameScene"), 0);
  EXPECT_EQ(next.at("otterState"), 0) << "the next session starts clean";
  EXPECT_EQ(next.at("characters"), nlohmann::json::array({0})) << "the first finish unlocks the mouse";
}

// A stored ending resumes at its part: the film (from its start, or from its score part), the
// unlock screen, or, once finished, the fold and a new session.
TEST_F(EndScenarioTest, EachStoredPartOfTheEndingResumesWhereItStopped) {
  struct Case {
    int gameScene;
    const char* script;
    std::vector<std::string> screens;  // the start-up scene's screens, in order
    bool film;                         // the end film plays
    int finishes;                      // Progress.numOfFinish stored at the quit
  };
  const Case cases[] = {
      {1, "until screen Unlock_Mouse within 120\nquit\n", {"Loading", "Ingame", "Unlock_Mouse"}, true, 0},
      {2, "until screen Unlock_Mouse within 60\nquit\n", {"Loading", "Ingame", "Unlock_Mouse"}, true, 0},
      {3, "until screen End within 30\nuntil screen Title within 30\nquit\n",
       {"Loading", "Unlock_Mouse", "End", "Restarting", "Title"}, false, 1},
      {4, "until screen Title within 30\nquit\n", {"Loading", "Title"}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameScene);
    storeSession(session(1234, c.gameScene));
    const std::string trace = "resume" + std::to_string(c.gameScene) + ".jsonl";
    ASSERT_EQ(run(c.script, trace), 0) << errors();
    EXPECT_EQ(screens(trace), c.screens);
    EXPECT_EQ(filmPlayed(trace), c.film);
    EXPECT_EQ(storedFinishes(), c.finishes);
  }
}

// While the ending runs the menu button is away and Escape opens no pause menu, so the keys
// that restart from it (Down, Enter, Left, Enter) cannot close the finished session as
// unfinished; a quit in the film still resumes it there, and the finish reaches the records.
TEST_F(EndScenarioTest, DuringTheEndingNoPauseMenuOpensSoARestartCannotDropTheFinish) {
  auto key = [](const char* name) { return std::string("key ") + name + " down\nframes 2\nkey " + name + " up\nframes 2\n"; };
  storeSession(session(1234, 1));
  const std::string restart = key("Escape") + "wait 1\n" + key("Down") + key("Enter") + "wait 1\n" + key("Left") + key("Enter");
  ASSERT_EQ(run("until screen Ingame within 10\nwait 2\n" + restart + "wait 1\nquit\n", "restart.jsonl"), 0) << errors();
  EXPECT_EQ(screens("restart.jsonl"), (std::vector<std::string>{"Loading", "Ingame"}));
  EXPECT_EQ(stored("GameSession").at("gameScene"), 1);
  EXPECT_EQ(stored("GameSession").at("currentScore"), 1234) << "nothing of the finished session is lost";

  ASSERT_EQ(run("until screen Title within 150\nquit\n", "resumed.jsonl"), 0) << errors();
  EXPECT_TRUE(filmPlayed("resumed.jsonl"));
  EXPECT_EQ(storedFinishes(), 1);
  EXPECT_EQ(stored("Progress").at("bestSessionScore"), 1234);
}

// Leaving the end screen records a store review request, at most once a day: a second finish
// the same day leaves the recorded time as it was.
TEST_F(EndScenarioTest, TheEndScreenAsksForAReviewAtMostOnceADay) {
  storeSession(session(1234, 3));
  ASSERT_EQ(run("until screen Title within 30\nquit\n", "first.jsonl"), 0) << errors();
  ASSERT_TRUE(stored("PlatformData").contains("lastReviewDateTime"));
  const nlohmann::json asked = stored("PlatformData").at("lastReviewDateTime");

  nlohmann::json prefs = nlohmann::json::parse(read(path("data/prefs.json")));
  prefs["GameSession"] = session(99, 3).dump();
  std::ofstream(path("data/prefs.json")) << prefs.dump();
  ASSERT_EQ(run("until screen Title within 30\nquit\n", "second.jsonl"), 0) << errors();
  EXPECT_EQ(screens("second.jsonl"), (std::vector<std::string>{"Loading", "Unlock_Bird", "End", "Restarting", "Title"}));
  EXPECT_EQ(stored("PlatformData").at("lastReviewDateTime"), asked);
}

TEST_F(EndScenarioTest, AFinishPastTheLastUnlockReloadsAndFoldsTheBests) {
  nlohmann::json near = session(199, 0, 0);
  near["currentTime"] = 100.0;
  storeSession(near, {{"numOfFinish", 5}, {"bestSessionScore", 1000000}, {"bestSessionTime", 400.0},
                      {"totalScore", 9000000}, {"totalTime", 2000.0}, {"hotokeFound", false}});
  ASSERT_EQ(run("until screen Restarting within 300\nuntil screen Title within 30\nquit\n", "sixth.jsonl", {"--autoplay"}), 0)
      << errors();
  const std::vector<std::string> shown = screens("sixth.jsonl");
  EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [](const std::string& s) { return s.rfind("Unlock_", 0) == 0; }));
  EXPECT_TRUE(filmPlayed("sixth.jsonl"));
  const nlohmann::json progress = stored("Progress");
  EXPECT_EQ(progress.at("numOfFinish"), 6);
  EXPECT_EQ(progress.at("bestSessionScore"), 1000000) << "a better best stays";
  const double time = progress.at("bestSessionTime").get<double>();
  EXPECT_GT(time, 100);
  EXPECT_LT(time, 400) << "a quicker finish is the new best time";
  EXPECT_GT(progress.at("totalScore").get<std::int64_t>(), 9000000 + 300);
}
