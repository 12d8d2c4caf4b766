#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRun.h"
#include "InProcessGame.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Toggle.h"
#include "game/ui/effects/UIShake.h"

// The words and faces the play screen and the menus show at their moments, as a player meets
// them: the start hint for the input in use, the cheers halfway to the films, the pull hint,
// the dog's face over the menus and the pause menu's how to play.
class PlayScreensScenarioTest : public GameRunTest {
 protected:
  static std::string key(const char* name) {
    return std::string("key ") + name + " down\nframes 2\nkey " + name + " up\nframes 2\n";
  }
  // A data folder `name` with a session in progress at `count` in the otter phase `otterState`.
  std::string dataWithSession(const std::string& name, std::int64_t count, int otterState) const {
    const std::string data = path(name);
    std::filesystem::create_directories(data);
    const nlohmann::json session = {{"characters", nlohmann::json::array()}, {"currentScore", count},
                                    {"currentTime", 100}, {"gameScene", 0}, {"otterState", otterState}};
    std::ofstream(data + "/prefs.json") << nlohmann::json{{"GameSession", session.dump()}}.dump();
    return data;
  }
  // What the trace says of a node's own active flag, in order ("on"/"off"); the flags every
  // node starts with before the first frame are left out.
  std::vector<std::string> shownAndHidden(const std::string& trace, const std::string& node) const {
    std::vector<std::string> seen;
    for (const nlohmann::json& e : events(trace, "active"))
      if (e.at("node") == node && e.at("f").get<int>() > 0) seen.push_back(e.at("value").get<bool>() ? "on" : "off");
    return seen;
  }
  // The frame of the first trace event `name` whose field `field` is `value`; -1 for none.
  int frameOf(const std::string& trace, const std::string& name, const char* field, const nlohmann::json& value) const {
    for (const nlohmann::json& e : events(trace, name))
      if (e.at(field) == value) return e.at("f").get<int>();
    return -1;
  }
};

TEST_F(PlayScreensScenarioTest, TheStartHintNamesTheInputInUseUntilTheFirstSitUp) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* shown;
    const char* other;
  } cases[] = {
      {"keyboard", {}, "HoldHintKeyboard", "HoldHintTouch"},
      {"touch", {"-platform", "Android"}, "HoldHintTouch", "HoldHintKeyboard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string trace = std::string(c.name) + ".jsonl";
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", path(trace + ".data")});
    // On a phone the press lands on the hint itself: the hint takes no touches, so it is the
    // game's button all the same (screen pixels of 1280 x 720, origin bottom left).
    const std::string script =
        "pointer 640 108\nuntil screen Title within 10\ndown\nframes 3\nup\nuntil screen Ingame within 5\nwait 0.5\n"
        "down\nuntil count >= 1 within 10\nup\nframes 5\nquit\n";
    ASSERT_EQ(run(script, trace, args), 0) << errors();
    EXPECT_EQ(shownAndHidden(trace, c.shown), (std::vector<std::string>{"on", "off"}));
    EXPECT_TRUE(shownAndHidden(trace, c.other).empty());
    // Shown as the play screen opens at count 0, hidden once the first sit-up counts.
    int on = -1, off = -1;
    for (const nlohmann::json& e : events(trace, "active"))
      if (e.at("node") == c.shown && e.at("f").get<int>() > 0) (e.at("value").get<bool>() ? on : off) = e.at("f");
    EXPECT_LE(on, frameOf(trace, "screen", "screen", "Ingame") + 1);
    EXPECT_LE(off, frameOf(trace, "count", "value", 1) + 1);
  }
}

TEST_F(PlayScreensScenarioTest, ACheerPopsWithAChimeHalfwayToAFilmAndGoesWithTheNextSitUp) {
  struct Case {
    std::int64_t storedCount;
    const char* cheer;
    const char* other;
    bool nextSitUp;  // at 50 the bear's visit keeps the count there for a while
  } cases[] = {{49, "Cheer50", "Cheer150", false}, {149, "Cheer150", "Cheer50", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cheer);
    const std::string trace = std::string(c.cheer) + ".jsonl";
    const std::string data = dataWithSession(trace + ".data", c.storedCount, 0);
    // Down at rest, up at the top; the dog is back at rest three seconds later.
    const std::string sitUp = "wait 3\ndown\nuntil count >= ";
    std::string script = "until screen Ingame within 10\n" + sitUp + std::to_string(c.storedCount + 1) + " within 10\nup\n";
    if (c.nextSitUp) script += sitUp + std::to_string(c.storedCount + 2) + " within 10\nup\n";
    ASSERT_EQ(run(script + "frames 5\nquit\n", trace, {"--data-dir", data}), 0) << errors();
    const std::vector<std::string> expected =
        c.nextSitUp ? std::vector<std::string>{"on", "off"} : std::vector<std::string>{"on"};
    EXPECT_EQ(shownAndHidden(trace, c.cheer), expected);
    EXPECT_TRUE(shownAndHidden(trace, c.other).empty());
    const int shownAt = frameOf(trace, "count", "value", c.storedCount + 1);
    ASSERT_GE(shownAt, 0);
    int chimes = 0;
    for (const nlohmann::json& e : events(trace, "sound"))
      if (e.at("clip") == "unlock_item" && e.at("f").get<int>() >= shownAt && e.at("f").get<int>() <= shownAt + 2) ++chimes;
    EXPECT_EQ(chimes, 1) << "the cheer's chime, as it appears";
  }
}

TEST_F(PlayScreensScenarioTest, ThePullHintRocksWhileTheOtterIsPulledAndNeverInTheSlapPhase) {
  struct Case {
    const char* name;
    std::int64_t count;
    int otterState;
    bool pulled;
  } cases[] = {{"pull", 350, 1, true}, {"slap", 250, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string trace = std::string(c.name) + ".jsonl";
    const std::string data = dataWithSession(trace + ".data", c.count, c.otterState);
    float rotation = 0;
    bool shaking = false;
    runGameInProcess({"--data-dir", data, "--seconds", "30", "--trace", path(trace), "--input",
                      writeScript("until screen Ingame within 10\nwait 1\ndown\nwait 1.3\nquit\n", trace + ".in")},
                     [&](engine::World& world) {
                       if (const engine::Node* hint = world.find("PullHint")) {
                         rotation = hint->localEulerAngles.z;
                         shaking = hint->getComponent<UIShake>()->enabled();
                       }
                     });
    if (!c.pulled) {
      EXPECT_TRUE(shownAndHidden(trace, "PullHint").empty());
      continue;
    }
    EXPECT_EQ(shownAndHidden(trace, "PullHint"), (std::vector<std::string>{"on"}));
    // It appears as the otter's pull begins, not before.
    int pullFrom = -1;
    for (const nlohmann::json& e : events(trace, "state"))
      if (e.at("node") == "game_otter" && e.at("to") == "game_otter_06_00" && pullFrom < 0) pullFrom = e.at("f");
    int on = -1;
    for (const nlohmann::json& e : events(trace, "active"))
      if (e.at("node") == "PullHint" && e.at("value").get<bool>()) on = e.at("f");
    ASSERT_GE(pullFrom, 0);
    EXPECT_GE(on, pullFrom);
    EXPECT_LE(on, pullFrom + 2);
    EXPECT_TRUE(shaking);
    EXPECT_NE(rotation, 0) << "it rocks";
  }
}

TEST_F(PlayScreensScenarioTest, TheDogsFaceShowsOverThePauseMenuAndTheAchievementsOnly) {
  const std::string script = "until screen Title within 10\ndown\nframes 3\nup\nuntil screen Ingame within 5\n" +
                             key("Escape") + "until screen Pause within 2\n" + key("Down") + key("Right") +
                             key("Return") + "until screen Achievements within 2\n" + key("Escape") +
                             "until screen Pause within 2\n" + key("Down") + key("Return") +
                             "until screen ConfirmRestart within 2\n" + key("Escape") + "until screen Pause within 2\n" +
                             key("Escape") + "until screen Ingame within 2\nframes 3\nquit\n";
  ASSERT_EQ(run(script, "face.jsonl"), 0) << errors();
  // The screens and the face's changes in the order they happened.
  std::vector<std::string> seen;
  for (const std::string& line : lines(read(path("face.jsonl")))) {
    const nlohmann::json e = nlohmann::json::parse(line);
    if (e.at("ev") == "screen" && e.at("manager") == "Screens") seen.push_back(e.at("screen"));
    if (e.at("ev") == "active" && e.at("node") == "DogFace" && e.at("f").get<int>() > 0)
      seen.push_back(e.at("value").get<bool>() ? "face shown" : "face hidden");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Title", "Ingame", "Pause", "face shown", "Achievements", "Pause",
                                            "ConfirmRestart", "face hidden", "Pause", "face shown", "Ingame",
                                            "face hidden"}));
}

TEST_F(PlayScreensScenarioTest, HowToPlayOpensFromThePauseMenuAndTheMenuReopensWithItClosed) {
  const std::string toPause = "until screen Title within 10\ndown\nframes 3\nup\nuntil screen Ingame within 5\n";
  // Screen pixels of 1280 x 720, origin bottom left: the menu button, and the "?" of the pause
  // card as a phone shows it (without the quit row).
  const std::string tapMenu = "pointer 1177 617\nframes 2\ndown\nframes 2\nup\n";
  const std::string tapHelp = "pointer 868 554\nframes 2\ndown\nframes 2\nup\nframes 3\n";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string script;
    std::vector<std::string> selected;  // keyboard: what the arrow keys reached in the pause menu
  } cases[] = {
      // Up to the "?", open it; Down reaches the way back, and no further: the covered rows take
      // no input. Leaving the menu and coming back finds the panel closed.
      {"keyboard", {},
       toPause + key("Escape") + "until screen Pause within 2\n" + key("Up") + key("Return") + "frames 3\n" +
           key("Down") + key("Down") + key("Escape") + "until screen Ingame within 2\n" + key("Escape") +
           "until screen Pause within 2\nframes 3\nquit\n",
       {"BackToGame", "HowToPlayToggle", "BackToGame", "BackToGame"}},
      // A tap opens it; a tap where Restart lies beneath it does nothing; a second tap on the
      // "?" closes it, a third opens it again; then back to the game and to the menu again.
      {"taps", {"-platform", "Android"},
       "pointer 640 300\n" + toPause + tapMenu + "until screen Pause within 2\nwait 0.5\n" + tapHelp +
           "pointer 506 386\nframes 2\ndown\nframes 2\nup\nframes 5\n" + tapHelp + tapHelp +
           "pointer 640 470\nframes 2\ndown\nframes 2\nup\nuntil screen Ingame within 2\n" +
           tapMenu + "until screen Pause within 2\nframes 3\nquit\n",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string trace = std::string(c.name) + ".jsonl";
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", path(trace + ".data"), "--seconds", "60", "--trace", path(trace), "--input",
                             writeScript(c.script, trace + ".in")});
    bool reopenedOn = true, panelShown = true;
    runGameInProcess(args, [&](engine::World& world) {
      const engine::Node* toggle = world.find("HowToPlayToggle");
      ASSERT_NE(toggle, nullptr) << "the pause menu shows at the end";
      reopenedOn = toggle->getComponent<engine::ui::Toggle>()->isOn();
      panelShown = world.find("HowToPlay") != nullptr;
    });
    std::vector<std::string> selected;
    for (const nlohmann::json& e : events(trace, "select"))
      if (e.at("menu") == "Pause") selected.push_back(e.at("node"));
    if (!c.selected.empty()) {
      ASSERT_GE(selected.size(), c.selected.size());
      EXPECT_EQ(std::vector<std::string>(selected.begin(), selected.begin() + std::ptrdiff_t(c.selected.size())),
                c.selected);
    }
    // The keyboard opened it once and leaving closed it; the taps opened, closed and opened it,
    // and leaving closed it.
    const std::vector<std::string> expected =
        c.args.empty() ? std::vector<std::string>{"on", "off"} : std::vector<std::string>{"on", "off", "on", "off"};
    EXPECT_EQ(shownAndHidden(trace, "HowToPlay"), expected);
    for (const std::string& screen : screens(trace)) EXPECT_NE(screen, "ConfirmRestart") << "a covered row was worked";
    EXPECT_FALSE(panelShown) << "the menu reopens with the panel closed";
    EXPECT_FALSE(reopenedOn) << "and its toggle says so";
  }
}

// On a screen taller than 1000 pixels the panel's paragraphs get room between them; a 720-pixel
// window keeps them together.
TEST_F(PlayScreensScenarioTest, HowToPlaysParagraphsGetRoomOnlyOnATallScreen) {
  const std::string script = "until screen Title within 10\ndown\nframes 3\nup\nuntil screen Ingame within 5\n" +
                             key("Escape") + "until screen Pause within 2\n" + key("Up") + key("Return") +
                             "frames 3\nquit\n";
  for (const char* size : {"1280x720", "1920x1080"}) {
    SCOPED_TRACE(size);
    bool gap = false, found = false;
    runGameInProcess({"--data-dir", path(std::string(size) + ".data"), "--screen", size, "--input",
                      writeScript(script, std::string(size) + ".in")},
                     [&](engine::World& world) {
                       const engine::Node* node = world.find("HowToPlayGap1");
                       found = node != nullptr;
                       if (node) gap = node->getComponent<engine::ui::LayoutElement>()->isActiveAndEnabled();
                     });
    ASSERT_TRUE(found) << "the panel is open";
    EXPECT_EQ(gap, std::string(size) == "1920x1080");
  }
}
