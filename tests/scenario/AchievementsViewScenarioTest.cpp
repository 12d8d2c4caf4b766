#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// At an exhibition the view offers no web page and the pause menu no quit.
TEST_F(AchievementsViewScenarioTest, AnExhibitionOffersNoWebPageAndNoQuit) {
  const std::string data = path("exhibition.data");
  std::filesystem::create_directories(data);
  std::ofstream(data + "/prefs.json") << R"({"Settings": "{\"exhibitionMode\":true,\"language\":\"\"}"})";
  const std::string script = "until screen Title within 10\ndown\nframes 3\nup\nuntil screen Ingame within 5\n" +
                             key("Escape") + "until screen Pause within 2\n" + key("Down") + key("Right") +
                             key("Return") + "until screen Achievements within 2\n" + key("Right") + key("Return") +
                             "frames 5\n" + key("Return") + "frames 5\nquit\n";
  ASSERT_EQ(run(script, "exhibition.jsonl", {"--data-dir", data}), 0) << errors();
  EXPECT_TRUE(events("exhibition.jsonl", "link").empty());
  std::vector<std::string> hidden;
  for (const auto& e : events("exhibition.jsonl", "active"))
    if (!e.at("value").get<bool>() && (e.at("node") == "Quit" || e.at("node") == "WebPage")) hidden.push_back(e.at("node"));
  EXPECT_EQ(hidden, (std::vector<std::string>{"Quit", "WebPage"}));
}
