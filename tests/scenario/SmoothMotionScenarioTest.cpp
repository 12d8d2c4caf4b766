#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameRun.h"
#include "InProcessGame.h"
#include "engine/core/Node.h"
#include "game/display/FrameRateManager.h"

namespace {

// A paced device (an iPhone: 30 frames a second for the battery) runs at its full rate while
// a node asking for smooth motion shows: a playing film asks, the title screen does not.
class SmoothMotionScenarioTest : public GameRunTest {};

TEST_F(SmoothMotionScenarioTest, APlayingFilmAsksForSmoothMotionAndTheTitleDoesNot) {
  struct Case {
    int gameScene;  // the stored session's part: 0 plays, 1 is in the end film
    const char* until;
    bool filmAsksForSmoothMotion;
  };
  const Case cases[] = {
      {0, "until screen Title within 10\n", false},
      {1, "until screen Ingame within 10\nwait 1\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameScene);
    std::filesystem::remove_all(path("data"));
    std::filesystem::create_directories(path("data"));
    const nlohmann::json session = {{"characters", nlohmann::json::array()}, {"currentScore", c.gameScene ? 1234 : 0},
                                    {"currentTime", 300.5}, {"gameScene", c.gameScene}, {"otterState", c.gameScene}};
    std::ofstream(path("data/prefs.json")) << nlohmann::json{{"GameSession", session.dump()}}.dump();
    bool film = false;
    runGameInProcess({"--data-dir", path("data"), "--seconds", "30", "--input", writeScript(std::string(c.until) + "quit\n")},
                     [&](engine::World&) {
                       const auto& asking = FrameRateManager::instance->smoothObjects;
                       film = std::any_of(asking.begin(), asking.end(),
                                          [](const engine::Node* n) { return n->name() == "game_last_movie"; });
                     });
    EXPECT_EQ(film, c.filmAsksForSmoothMotion);
  }
}

}  // namespace
