#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameRun.h"
#include "InProcessGame.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// The end film's score part shows the session's count first; the bests and totals fade in
// about a second later, as the film plays on.
class ScorePartScenarioTest : public GameRunTest {};

TEST_F(ScorePartScenarioTest, TheRecordsJoinTheCountASecondIntoTheScorePart) {
  struct Case {
    const char* wait;  // after the in-game screen; the film resumes at its score part a second later
    float recordsOpacity;
  };
  const Case cases[] = {
      {"wait 1.3\n", 0.0f},
      {"wait 3.5\n", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    std::filesystem::remove_all(path("data"));
    std::filesystem::create_directories(path("data"));
    const nlohmann::json session = {{"characters", nlohmann::json::array()}, {"currentScore", 1234},
                                    {"currentTime", 300.5}, {"gameScene", 2}, {"otterState", 1}};
    std::ofstream(path("data/prefs.json")) << nlohmann::json{{"GameSession", session.dump()}}.dump();
    bool count = false;
    float opacity = -1;
    const std::string script = std::string("until screen Ingame within 10\n") + c.wait + "quit\n";
    runGameInProcess({"--data-dir", path("data"), "--seconds", "30", "--input", writeScript(script)}, [&](engine::World& world) {
      // Only shown nodes are found by name.
      count = world.find("SessionCount") != nullptr;
      const engine::Node* records = world.find("ScoreRecords");
      const auto* group = records ? records->getComponent<engine::ui::CanvasGroup>() : nullptr;
      if (group) opacity = group->alpha;
    });
    EXPECT_TRUE(count);
    EXPECT_NEAR(opacity, c.recordsOpacity, 0.01f);
  }
}

// Once the end film has stopped, its music over, a good-night sticker fades in on the score part
// and stays for the seconds before the unlock part.
TEST_F(ScorePartScenarioTest, TheGoodNightShowsOnceTheFilmHasStopped) {
  struct Case {
    const char* wait;  // after the in-game screen; the film resumes a second later and stops ten after that
    float opacity;
  };
  const Case cases[] = {
      {"wait 6\n", 0.0f},
      {"wait 12\n", 1.0f},
      {"wait 13.5\n", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    std::filesystem::remove_all(path("data"));
    std::filesystem::create_directories(path("data"));
    const nlohmann::json session = {{"characters", nlohmann::json::array()}, {"currentScore", 1234},
                                    {"currentTime", 300.5}, {"gameScene", 2}, {"otterState", 1}};
    std::ofstream(path("data/prefs.json")) << nlohmann::json{{"GameSession", session.dump()}}.dump();
    bool scorePart = false;
    float opacity = -1;
    const std::string script = std::string("until screen Ingame within 10\n") + c.wait + "quit\n";
    runGameInProcess({"--data-dir", path("data"), "--seconds", "30", "--input", writeScript(script)}, [&](engine::World& world) {
      scorePart = world.find("SessionCount") != nullptr;
      const engine::Node* night = world.find("GoodNight");
      const auto* group = night ? night->getComponent<engine::ui::CanvasGroup>() : nullptr;
      if (group) opacity = group->alpha;
    });
    EXPECT_TRUE(scorePart) << "still the score part";
    EXPECT_NEAR(opacity, c.opacity, 0.01f);
  }
}

}  // namespace
