#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRun.h"
#include "InProcessGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundEvent.h"
#include "game/audio/Sounds.h"
#include "game/ui/UINoise.h"

namespace {

// The screens of a finished session, played by the real game from a stored session at its
// unlock part: the newcomer's card and the end screen's cast row.
class EndScreensScenarioTest : public GameRunTest {
 protected:
  // A data folder with a session at its unlock part after `finishes` earlier finishes.
  void storeFinish(int finishes, const nlohmann::json& roster, bool hotokeFound, int buddhaAppearances) const {
    std::filesystem::remove_all(path("data"));
    std::filesystem::create_directories(path("data"));
    const nlohmann::json session = {{"characters", roster},
                                    {"currentScore", 1234},
                                    {"currentTime", 300.5},
                                    {"gameScene", 3},
                                    {"otterState", 1},
                                    {"TotalBuddhaAppearances", buddhaAppearances}};
    const nlohmann::json progress = {{"numOfFinish", finishes}, {"bestSessionScore", 0}, {"bestSessionTime", 0.0},
                                     {"totalScore", 0},         {"totalTime", 0.0},      {"hotokeFound", hotokeFound}};
    std::ofstream(path("data/prefs.json")) << nlohmann::json{{"GameSession", session.dump()}, {"Progress", progress.dump()}}.dump();
  }
  // Runs the game with the script and looks at its objects at the end of the run.
  void play(const std::string& script, const std::function<void(engine::World&)>& look) const {
    runGameInProcess({"--data-dir", path("data"), "--seconds", "30", "--trace", path("trace.jsonl"), "--input",
                      writeScript(script)},
                     look);
  }
  std::vector<nlohmann::json> sounds(const std::string& source, const std::string& op) const {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& e : events("trace.jsonl", "sound"))
      if (e.at("source") == source && e.at("op") == op) found.push_back(e);
    return found;
  }
};

bool isWhite(const engine::render::Color& c) { return c.r == 1 && c.g == 1 && c.b == 1; }
bool isBlack(const engine::render::Color& c) { return c.r == 0 && c.g == 0 && c.b == 0; }

// The first finish unlocks the mouse: its portrait arrives shaking with the crackle (as loud as
// the shaking), settles with one pop and the unlock sound, and only then is its name told.
TEST_F(EndScreensScenarioTest, TheNewcomerArrivesShakingThenSettlesWithAPopAndItsName) {
  struct Case {
    const char* wait;  // after the card shows; it settles 1.6 s in
    bool shaking;
    bool named;
    bool popped;
  };
  const Case cases[] = {
      {"wait 1\n", true, false, false},
      {"wait 2.5\n", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    storeFinish(0, nlohmann::json::array({0}), false, 0);
    float fade = -1, loudness = -1;
    bool named = false;
    play(std::string("until screen Unlock_Mouse within 10\n") + c.wait + "quit\n", [&](engine::World& world) {
      // Only shown nodes are found by name.
      if (const engine::Node* portrait = world.find("UnlockPortrait")) fade = portrait->getComponent<UINoise>()->fade;
      named = world.find("UnlockName") != nullptr;
      loudness = Sounds::Get(SoundEvent::unlock_noise).volume;
    });
    if (c.shaking)
      EXPECT_GT(fade, 0.9f) << "the jitter builds up in half a second";
    else
      EXPECT_EQ(fade, 0.0f) << "settled";
    EXPECT_EQ(loudness, fade) << "the crackle follows the shaking";
    EXPECT_EQ(named, c.named);
    const auto crackle = sounds("unlock_noise", "play");
    ASSERT_FALSE(crackle.empty()) << "the crackle plays with the card";
    EXPECT_EQ(sounds("unlock_item", "oneShot").size(), c.popped ? 1u : 0u) << "one pop as it settles";
  }
}

// The end screen's cast row tells what the finishes have unlocked: the visitors unlocked so far in
// colour and the rest as silhouettes, the buddha white once found (before or in this session),
// the glow on the session's roster, the tag on the newcomer only, and a line for the first finish
// or for the later ones.
TEST_F(EndScreensScenarioTest, TheCastRowShowsWhoIsUnlockedWhoCameAndWhoIsNew) {
  struct Case {
    const char* name;
    int finishes;  // before this one
    nlohmann::json roster;
    bool hotokeFound;
    int buddhaAppearances;
    std::vector<bool> unlocked;  // mouse, bird, dwarf, elephant
    std::vector<bool> glow;
    int newcomer;
    bool buddhaWhite;
    const char* line;  // the finish line shown
  };
  const Case cases[] = {
      {"first finish", 0, {0}, false, 0, {true, false, false, false}, {true, false, false, false}, 0, false, "FirstFinish"},
      {"second finish, buddha found before", 1, {1}, true, 0, {true, true, false, false}, {false, true, false, false}, 1,
       true, "MoreFinishes"},
      {"fourth finish, buddha found in it", 3, {0, 3}, false, 3, {true, true, true, true}, {true, false, false, true}, 3,
       true, "MoreFinishes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    storeFinish(c.finishes, c.roster, c.hotokeFound, c.buddhaAppearances);
    std::vector<engine::render::Color> colours;
    std::vector<bool> glow, tagged;
    engine::render::Color buddha{};
    bool first = false, more = false;
    play("until screen End within 20\nframes 5\nquit\n", [&](engine::World& world) {
      for (int i = 0; i < 4; ++i) {
        const engine::Node* badge = world.find("CastBadge" + std::to_string(i));
        ASSERT_NE(badge, nullptr) << i;
        colours.push_back(badge->findChild("Disc")->findChild("Portrait")->getComponent<engine::ui::Image>()->color);
        glow.push_back(badge->findChild("Aura")->getComponent<engine::ui::Image>()->enabled());
        tagged.push_back(badge->findChild("NewTag")->findChild("NewTagPill")->activeSelf());
      }
      const engine::Node* buddhaBadge = world.find("CastBadge4");
      ASSERT_NE(buddhaBadge, nullptr);
      buddha = buddhaBadge->findChild("Disc")->findChild("Portrait")->getComponent<engine::ui::Image>()->color;
      first = world.find("FirstFinish_text") != nullptr;
      more = world.find("MoreFinishes_text") != nullptr;
    });
    ASSERT_EQ(colours.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(c.unlocked[i] ? isWhite(colours[i]) : isBlack(colours[i]));
      EXPECT_EQ(glow[i], c.glow[i]);
      EXPECT_EQ(tagged[i], i == c.newcomer);
    }
    EXPECT_TRUE(c.buddhaWhite ? isWhite(buddha) : isBlack(buddha));
    EXPECT_EQ(first, std::string(c.line) == "FirstFinish");
    EXPECT_EQ(more, std::string(c.line) == "MoreFinishes");
  }
}

// The newcomer's tag blinks: shown for the first third of a second, hidden for the next.
TEST_F(EndScreensScenarioTest, TheNewcomersTagBlinks) {
  struct Case {
    const char* wait;  // after the end screen shows
    bool shown;
  };
  const Case cases[] = {{"wait 0.1\n", true}, {"wait 0.5\n", false}, {"wait 0.75\n", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    storeFinish(0, nlohmann::json::array(), false, 0);
    bool shown = false;
    play(std::string("until screen End within 20\n") + c.wait + "quit\n",
         [&](engine::World& world) { shown = world.find("NewTagPill") != nullptr; });
    EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace
