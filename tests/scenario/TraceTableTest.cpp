#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameRun.h"

// Tools and people read the trace through the README's table: every event a run writes has
// its row there.
using TraceTableTest = GameRunTest;

TEST_F(TraceTableTest, EveryEventOfAPlayedRunHasItsRowInTheReadme) {
  ASSERT_EQ(run("until count >= 12 within 120\nkey Escape down\nframes 2\nkey Escape up\nframes 30\nquit\n",
                "played.jsonl", {"--autoplay"}),
            0)
      << errors();
  std::set<std::string> names;
  for (const std::string& line : lines(read(path("played.jsonl"))))
    names.insert(nlohmann::json::parse(line).at("ev").get<std::string>());
  const std::string readme = read(std::string(CRUNCHPUP_SOURCE_DIR) + "/README.md");
  for (const std::string& name : names)
    EXPECT_NE(readme.find("\n| `" + name + "` |"), std::string::npos) << "no row for \"" << name << "\"";
}
