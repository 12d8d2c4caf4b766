#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/host/headless/ScratchFolderTest.h"

// A session played to count 19 by the automatic player, quit, and started again with the
// same data folder: the second run resumes in the in-game screen at 19 with the same roster.
namespace {

class ResumeScenarioTest : public headless_test::ScratchFolderTest {
 protected:
  int run(const std::string& script, const std::string& trace, std::vector<std::string> extra = {}) const {
    std::string command = "'" + std::string(CRUNCHPUP_EXE) + "' --headless --data-dir '" + path("data") +
                          "' --seconds 600 --trace '" + path(trace) + "' --input '" + writeScript(script, trace + ".in") + "'";
    for (const std::string& a : extra) command += " '" + a + "'";
    command += " >'" + path("out.txt") + "' 2>'" + path("err.txt") + "' </dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The stored session record, as the game wrote it to the store.
  nlohmann::json session() const {
    nlohmann::json prefs = nlohmann::json::parse(read(path("data/prefs.json")));
    return nlohmann::json::parse(prefs.at("GameSession").get<std::string>());
  }
  // The screens the start-up scene's manager showed, in order.
  std::vector<std::string> screens(const std::string& trace) const {
    std::vector<std::string> shown;
    for (const std::string& line : lines(read(path(trace)))) {
      nlohmann::json event = nlohmann::json::parse(line);
      if (event.at("ev") == "screen" && event.at("manager") == "Screens") shown.push_back(event.at("screen"));
    }
    return shown;
  }
};

}  // namespace

TEST_F(ResumeScenarioTest, SessionInProgressResumesInGameWithItsCountAndRoster) {
  ASSERT_EQ(run("until count >= 19 within 300\nquit\n", "first.jsonl", {"--autoplay"}), 0) << read(path("err.txt"));
  const std::vector<std::string> first = screens("first.jsonl");
  ASSERT_GE(first.size(), 3u);
  EXPECT_EQ(first[0], "Loading");
  EXPECT_EQ(first[1], "Title") << "a fresh data folder starts a new session";
  const nlohmann::json stored = session();
  EXPECT_EQ(stored.at("currentScore"), 19);
  EXPECT_EQ(stored.at("gameScene"), 0);

  ASSERT_EQ(run("until screen Ingame within 10\nframes 30\nquit\n", "second.jsonl"), 0) << read(path("err.txt"));
  EXPECT_EQ(screens("second.jsonl"), (std::vector<std::string>{"Loading", "Ingame"})) << "no title for a session in progress";
  const nlohmann::json resumed = session();
  EXPECT_EQ(resumed.at("currentScore"), 19);
  EXPECT_EQ(resumed.at("characters"), stored.at("characters"));
  EXPECT_GE(resumed.at("currentTime").get<double>(), stored.at("currentTime").get<double>());
}
