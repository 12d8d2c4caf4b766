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
