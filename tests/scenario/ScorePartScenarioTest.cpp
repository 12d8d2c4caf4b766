#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRun.h"
#include "InProcessGame.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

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
    storeSession(endingSession(2));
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

// On every screen's shape the score part hides the play screen behind it (its count stood out
// round the card on screens other than 16:9), and the buddha that came to see the score sits on
// the card's upper left corner (it stayed in the screen's corner, far from a smaller card).
TEST_F(ScorePartScenarioTest, TheScorePartCoversTheScreenAndTheBuddhaSitsOnItsCard) {
  for (const ScreenShape& screen : screenShapes()) {
    SCOPED_TRACE(screen.name);
    nlohmann::json session = endingSession(2);
    session["TotalBuddhaAppearances"] = 3;  // the buddha comes to see the score
    storeSession(session);
    std::vector<std::string> args = {"--data-dir", path("data"), "--seconds", "30", "--input",
                                     writeScript("until screen Ingame within 10\nwait 3\nquit\n")};
    args.insert(args.end(), screen.args.begin(), screen.args.end());
    engine::ui::Rect backdrop{}, card{}, buddha{};
    float width = 0, height = 0;
    runGameInProcess(args, [&](engine::World& world) {
      engine::ui::UiSystem::of(world).layout();  // as the host does before it draws
      width = float(engine::ui::screenOf(world).screenWidth);
      height = float(engine::ui::screenOf(world).screenHeight);
      const auto rect = [&](const char* name) {
        const engine::Node* node = world.find(name);
        const auto* transform = node ? node->getComponent<engine::ui::RectTransform>() : nullptr;
        return transform ? transform->screenRect() : engine::ui::Rect{};
      };
      backdrop = rect("ScoreBackdrop");
      card = rect("ScoreCard");
      buddha = rect("HOTOKE");
    });
    ASSERT_GT(card.width, 0) << "the score part shows";
    ASSERT_GT(buddha.width, 0) << "the buddha came";
    EXPECT_TRUE(backdrop.xMin() <= 0 && backdrop.yMin() <= 0 && backdrop.xMax() >= width && backdrop.yMax() >= height)
        << "backdrop [" << backdrop.x << ", " << backdrop.y << "] " << backdrop.width << "x" << backdrop.height;
    const auto inside = [](const engine::ui::Rect& r, float x, float y) {
      return x >= r.xMin() && x <= r.xMax() && y >= r.yMin() && y <= r.yMax();
    };
    EXPECT_TRUE(inside(buddha, card.xMin(), card.yMax()))
        << "the card's corner [" << card.xMin() << ", " << card.yMax() << "], the buddha [" << buddha.x << ", "
        << buddha.y << "] " << buddha.width << "x" << buddha.height;
    EXPECT_TRUE(inside({0, 0, width, height}, buddha.x + buddha.width / 2, buddha.y + buddha.height / 2))
        << "on the screen";
  }
}

}  // namespace
