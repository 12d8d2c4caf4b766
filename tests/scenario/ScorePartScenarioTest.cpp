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
class ScorePartScenarioTest : public GameRunTest {
 protected:
  struct Seen {
    bool scorePart = false;  // the session's count shows
    float opacity = -1;      // of the node's canvas group; -1 when it is not shown
  };
  // Resumes a stored session at the end film's score part (the film starts there a second after
  // the in-game screen), waits `wait` (a script step) and looks at `node`.
  Seen atScorePart(const char* wait, const char* node) {
    std::filesystem::remove_all(path("data"));
    std::filesystem::create_directories(path("data"));
    const nlohmann::json session = {{"characters", nlohmann::json::array()}, {"currentScore", 1234},
                                    {"currentTime", 300.5}, {"gameScene", 2}, {"otterState", 1}};
    std::ofstream(path("data/prefs.json")) << nlohmann::json{{"GameSession", session.dump()}}.dump();
    Seen seen;
    const std::string script = std::string("until screen Ingame within 10\n") + wait + "quit\n";
    runGameInProcess({"--data-dir", path("data"), "--seconds", "30", "--input", writeScript(script)}, [&](engine::World& world) {
      // Only shown nodes are found by name.
      seen.scorePart = world.find("SessionCount") != nullptr;
      const engine::Node* shown = world.find(node);
      const auto* group = shown ? shown->getComponent<engine::ui::CanvasGroup>() : nullptr;
      if (group) seen.opacity = group->alpha;
    });
    return seen;
  }
};

TEST_F(ScorePartScenarioTest, TheRecordsJoinTheCountASecondIntoTheScorePart) {
  struct Case {
    const char* wait;  // after the in-game screen
    float recordsOpacity;
  };
  for (const Case& c : {Case{"wait 1.3\n", 0.0f}, Case{"wait 3.5\n", 1.0f}}) {
    SCOPED_TRACE(c.wait);
    const Seen seen = atScorePart(c.wait, "ScoreRecords");
    EXPECT_TRUE(seen.scorePart);
    EXPECT_NEAR(seen.opacity, c.recordsOpacity, 0.01f);
  }
}

// Once the end film has stopped, its music over, a good-night sticker fades in on the score part
// and stays for the seconds before the unlock part.
TEST_F(ScorePartScenarioTest, TheGoodNightShowsOnceTheFilmHasStopped) {
  struct Case {
    const char* wait;  // after the in-game screen; the film stops about eleven seconds later
    float opacity;
  };
  for (const Case& c : {Case{"wait 6\n", 0.0f}, Case{"wait 12\n", 1.0f}, Case{"wait 13.5\n", 1.0f}}) {
    SCOPED_TRACE(c.wait);
    const Seen seen = atScorePart(c.wait, "GoodNight");
    EXPECT_TRUE(seen.scorePart) << "still the score part";
    EXPECT_NEAR(seen.opacity, c.opacity, 0.01f);
  }
}

}  // namespace
