#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRun.h"
#include "InProcessGame.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/services/AchievementToast.h"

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
    storeSession(endingSession(1));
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

// The count passes 2000 in the film's middle, as the hint shows: the achievement's toast, fully
// risen, leaves the hint free on the desktop, a very wide window and phones held either way.
TEST_F(HoldToSkipScenarioTest, TheAchievementToastLeavesTheHintFree) {
  for (const ScreenShape& screen : screenShapes()) {
    SCOPED_TRACE(screen.name);
    storeSession(endingSession(1));
    std::vector<std::string> args = {"--data-dir", path("data"), "--seconds", "30", "--input",
                                     writeScript("until screen Ingame within 10\nwait 8\nquit\n")};
    args.insert(args.end(), screen.args.begin(), screen.args.end());
    engine::ui::Rect hint{}, toast{};
    runGameInProcess(args, [&](engine::World& world) {
      engine::Node* panel = nullptr;
      if (engine::Node* root = world.find("AchievementToast"))
        for (engine::Node* child : root->children())
          if (child->name() == "Panel") panel = child;
      const engine::Node* pill = world.find("HoldToSkip");
      if (!panel || !pill) return;
      // The toast as it stands fully risen (between toasts its panel is hidden).
      panel->setActive(true);
      auto* rect = panel->getComponent<engine::ui::RectTransform>();
      rect->anchoredPosition.y = AchievementToast::anchoredY(*rect, 1);
      engine::ui::UiSystem::of(world).layout();
      toast = rect->screenRect();
      hint = pill->getComponent<engine::ui::RectTransform>()->screenRect();
    });
    ASSERT_GT(hint.width, 0) << "the hint shows";
    ASSERT_GT(toast.width, 0) << "the toast is there";
    const bool apart = toast.xMax() <= hint.xMin() || hint.xMax() <= toast.xMin() || toast.yMax() <= hint.yMin() ||
                       hint.yMax() <= toast.yMin();
    EXPECT_TRUE(apart) << "toast [" << toast.x << ", " << toast.y << "] " << toast.width << "x" << toast.height
                       << ", hint [" << hint.x << ", " << hint.y << "] " << hint.width << "x" << hint.height;
  }
}

}  // namespace
