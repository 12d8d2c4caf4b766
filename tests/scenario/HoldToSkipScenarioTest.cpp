#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameRun.h"
#include "InProcessGame.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace {

// The hold-to-skip hint in the end film shows once its skippable middle has begun; its fill is
// there only while the player holds, half way after one of the two seconds, and gone again
// once the button is let go.
class HoldToSkipScenarioTest : public GameRunTest {};

TEST_F(HoldToSkipScenarioTest, TheHintFillsAsTheButtonIsHeldThroughTheFilmsMiddle) {
  struct Case {
    const char* input;  // after the film has begun; its middle begins about five seconds in
    bool hint;
    bool shown;  // the fill
    float filled;
  };
  const Case cases[] = {
      {"wait 2\n", false, false, 0.0f},
      {"wait 8\n", true, false, 0.0f},
      {"wait 8\ndown\nwait 1\n", true, true, 0.5f},
      {"wait 8\ndown\nwait 1\nup\nframes 2\n", true, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    std::filesystem::remove_all(path("data"));
    std::filesystem::create_directories(path("data"));
    const nlohmann::json session = {{"characters", nlohmann::json::array()}, {"currentScore", 1234},
                                    {"currentTime", 300.5}, {"gameScene", 1}, {"otterState", 1}};
    std::ofstream(path("data/prefs.json")) << nlohmann::json{{"GameSession", session.dump()}}.dump();
    bool hint = false;
    bool shown = false;
    float filled = 0;
    const std::string script = std::string("until screen Ingame within 10\n") + c.input + "quit\n";
    runGameInProcess({"--data-dir", path("data"), "--seconds", "30", "--input", writeScript(script)}, [&](engine::World& world) {
      // Only shown nodes are found by name.
      hint = world.find("HoldToSkip") != nullptr;
      const engine::Node* bar = world.find("HoldToSkipFill");
      shown = bar != nullptr;
      if (bar) filled = bar->getComponent<engine::ui::Image>()->fillAmount();
    });
    EXPECT_EQ(hint, c.hint);
    EXPECT_EQ(shown, c.shown);
    EXPECT_NEAR(filled, c.filled, 0.02f);
  }
}

}  // namespace
