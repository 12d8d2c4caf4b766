#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"

// The screens as a player works them: the keyboard on a desktop, taps on a phone.
using MenuScenarioTest = GameRunTest;

namespace {
// Presses and releases a key, with frames between, so that every press is a new one.
std::string key(const char* name) {
  return std::string("key ") + name + " down\nframes 2\nkey " + name + " up\nframes 2\n";
}
}  // namespace

TEST_F(MenuScenarioTest, KeyboardOpensAndClosesThePauseMenuAndRestartsBehindTheQuestion) {
  const std::string script = "until screen Title within 10\ndown\nframes 3\nup\nuntil screen Ingame within 5\n" +
                             key("Escape") + "until screen Pause within 2\n" + key("Escape") +
                             "until screen Ingame within 2\n" + key("Escape") + "until screen Pause within 2\n" +
                             key("Down") + key("Enter") + "until screen ConfirmRestart within 2\n" + key("Escape") +
                             "until screen Pause within 2\n" + key("Down") + key("Enter") +
                             "until screen ConfirmRestart within 2\n" + key("Left") + key("Enter") +
                             "until screen Title within 5\nquit\n";
  ASSERT_EQ(run(script, "keys.jsonl"), 0) << errors();
  EXPECT_EQ(screens("keys.jsonl"),
            (std::vector<std::string>{"Loading", "Title", "Ingame", "Pause", "Ingame", "Pause", "ConfirmRestart", "Pause",
                                      "ConfirmRestart", "Restarting", "Title"}));
  // "No" changed nothing; "Yes" folded the session once.
  std::vector<nlohmann::json> progress;
  for (const auto& e : events("keys.jsonl", "analytics"))
    if (e.at("name") == "progress") progress.push_back(e);
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_EQ(progress[0].at("name"), "progress");
  EXPECT_EQ(progress[0].at("numOfFinish"), 0);
  EXPECT_GT(progress[0].at("totalTime").get<double>(), 0) << "the play time of the two in-game visits";
}

TEST_F(MenuScenarioTest, OnAPhoneATapOnTheMenuButtonPausesAndThereIsNoQuit) {
  // The menu button sits in the top right corner, 48 units in from both edges (1280 x 720).
  const std::string script =
      "until screen Title within 10\ndown\nframes 3\nup\nuntil screen Ingame within 5\n"
      "pointer 1177 617\nframes 2\ndown\nframes 2\nup\nuntil screen Pause within 2\nframes 2\nquit\n";
  ASSERT_EQ(run(script, "taps.jsonl", {"-platform", "Android"}), 0) << errors();
  bool quitShown = false, quitHidden = false;
  for (const auto& e : events("taps.jsonl", "active"))
    if (e.at("node") == "Quit") (e.at("value").get<bool>() ? quitShown : quitHidden) = true;
  EXPECT_FALSE(quitShown);
  EXPECT_TRUE(quitHidden);
}

TEST_F(MenuScenarioTest, OnAPhoneATapAnywhereOnTheTitleStartsTheGame) {
  // Screen pixels of 1280 x 720, origin bottom left: the middle of the title card, the hint's
  // pill, an empty corner.
  const char* points[] = {"640 420", "640 158", "120 640"};
  for (const char* point : points) {
    SCOPED_TRACE(point);
    const std::string trace = std::string("tap_") + point[0] + point[4] + ".jsonl";
    const std::string script = std::string("until screen Title within 10\npointer ") + point +
                               "\nframes 2\ndown\nframes 3\nup\nuntil screen Ingame within 2\nquit\n";
    ASSERT_EQ(run(script, trace, {"-platform", "Android", "--data-dir", path(trace + ".data")}), 0) << errors();
  }
}

TEST_F(MenuScenarioTest, ThePauseMenusArrowKeysReachTheLanguagesAndTheSoundBetweenRestartAndQuit) {
  struct Case {
    std::string keys;
    const char* language;  // the stored choice afterwards ("": none stored)
    const char* screen;    // the screen shown at the end
    const char* sound;     // the stored sound settings afterwards ("": none stored)
  } cases[] = {
      {key("Down") + key("Down") + key("Right") + key("Enter"), "ja", "Pause", ""},
      {key("Down") + key("Down") + key("Up") + key("Enter"), "", "ConfirmRestart", ""},
      {key("Down") + key("Down") + key("Down") + key("Up") + key("Right") + key("Enter"), "ja", "Pause", ""},
      {key("Down") + key("Down") + key("Down") + key("Enter"), "", "Pause", R"({"volume":0.9,"muted":false})"},
      {key("Down") + key("Down") + key("Down") + key("Right") + key("Right") + key("Enter"), "", "Pause",
       R"({"volume":1.0,"muted":true})"},
      // Through the sound row to Quit and back up.
      {key("Down") + key("Down") + key("Down") + key("Down") + key("Up") + key("Up") + key("Right") + key("Enter"), "ja",
       "Pause", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    const std::string trace = "pause" + std::to_string(n++) + ".jsonl";
    const std::string script = "until screen Title within 10\ndown\nframes 3\nup\nuntil screen Ingame within 5\n" +
                               key("Escape") + "until screen Pause within 2\n" + c.keys + "frames 10\nquit\n";
    ASSERT_EQ(run(script, trace, {"--data-dir", path(trace + ".data")}), 0) << errors();
    EXPECT_EQ(screens(trace).back(), c.screen);
    const nlohmann::json prefs = nlohmann::json::parse(read(path(trace + ".data/prefs.json")));
    const std::string language =
        prefs.contains("Settings") ? nlohmann::json::parse(prefs.at("Settings").get<std::string>()).at("language") : "";
    EXPECT_EQ(language, c.language);
    EXPECT_EQ(prefs.contains("SoundSettings") ? prefs.at("SoundSettings").get<std::string>() : "", c.sound);
  }
}
