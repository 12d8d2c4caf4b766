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

// The hold-to-skip hint in the end film fills as the player holds: half way after one of the
// two seconds, empty again once the button is let go.
class HoldToSkipScenarioTest : public GameRunTest {};

TEST_F(HoldToSkipScenarioTest, TheHintFillsAsTheButtonIsHeldThroughTheFilmsMiddle) {
  struct Case {
    const char* hold;  // the input after the film's middle has begun
    float filled;
  };
  const Case cases[] = {
      {"down\nwait 1\n", 0.5f},
      {"down\nwait 1\nup\nframes 2\n", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hold);
    std::filesystem::remove_all(path("data"));
    std::filesystem::create_directories(path("data"));
    const nlohmann::json session = {{"characters", nlohmann::json::array()}, {"currentScore", 1234},
                                    {"currentTime", 300.5}, {"gameScene", 1}, {"otterState", 1}};
    std::ofstream(path("data/prefs.json")) << nlohmann::json{{"GameSession", session.dump()}}.dump();
    float filled = -1;
    const std::string script = std::string("until screen Ingame within 10\nwait 8\n") + c.hold + "quit\n";
    runGameInProcess({"--data-dir", path("data"), "--seconds", "30", "--input", writeScript(script)}, [&](engine::World& world) {
      const engine::Node* bar = world.find("HoldToSkipFill");
      ASSERT_NE(bar, nullptr);
      filled = bar->getComponent<engine::ui::Image>()->fillAmount();
    });
    EXPECT_NEAR(filled, c.filled, 0.02f);
  }
}

}  // namespace
