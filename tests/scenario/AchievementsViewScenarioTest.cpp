#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"

// The achievements view from the pause menu, and its link to the game's page, by keyboard on
// the desktop and by taps on a phone: each opens the view, asks before the link, hands the
// platform's link on (a headless run traces it) and goes back to the pause menu.
using AchievementsViewScenarioTest = GameRunTest;

namespace {
std::string key(const char* name) {
  return std::string("key ") + name + " down\nframes 2\nkey " + name + " up\nframes 2\n";
}
// Screen pixels of 1280 x 720, origin bottom left.
std::string tap(const char* point) { return std::string("pointer ") + point + "\nframes 2\ndown\nframes 2\nup\nframes 3\n"; }
}  // namespace

TEST_F(AchievementsViewScenarioTest, TheViewOpensFromThePauseMenuAndItsLinkIsAskedForAndHandedOn) {
  const std::string start = "until screen Title within 10\n";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string script;
    const char* url;
  } cases[] = {
      {"keyboard", {},
       start + "down\nframes 3\nup\nuntil screen Ingame within 5\n" + key("Escape") + "until screen Pause within 2\n" +
           key("Down") + key("Right") + key("Return") + "until screen Achievements within 2\n" + key("Right") +
           key("Return") + "frames 5\n" + key("Left") + key("Return") + "frames 5\n" + key("Escape") +
           "until screen Pause within 2\nquit\n",
       "https://crunchpup.example.org/"},
      {"taps", {"-platform", "Android"},
       start + tap("640 360") + "until screen Ingame within 5\n" + tap("1177 617") + "until screen Pause within 2\n" +
           tap("773 387") + "until screen Achievements within 2\nwait 0.5\n" + tap("810 110") + "wait 0.5\n" +
           tap("500 250") + "wait 0.5\n" + tap("470 110") + "until screen Pause within 2\nquit\n",
       "https://crunchpup.example.org/android"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string trace = std::string(c.name) + ".jsonl";
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", path(trace + ".data")});
    ASSERT_EQ(run(c.script, trace, args), 0) << errors();
    const std::vector<std::string> shown = screens(trace);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(shown.end() - 3, shown.end())),
              (std::vector<std::string>{"Pause", "Achievements", "Pause"}));
    const auto links = events(trace, "link");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].at("url"), c.url);
    EXPECT_EQ(links[0].at("op"), "open");
  }
}
