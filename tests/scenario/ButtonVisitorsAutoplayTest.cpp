#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GameRun.h"

// The automatic player through the real game, resumed just before each episode in which a
// visitor has the button: it holds the seal's slide through (and earns "seal_slide"),
// stretches the arriving monkey's nose until the monkeys stay, and holds on into the dog
// vision and back out; each time the button comes back and the count goes on.
using ButtonVisitorsAutoplayTest = GameRunTest;

TEST_F(ButtonVisitorsAutoplayTest, ThePlayerGetsThroughEachEpisodeAndTheCountGoesOn) {
  struct Case {
    const char* name;
    std::int64_t from;
    std::int64_t until;
    const char* episode;  // a node shown and hidden again on the way
    const char* achievement;
  };
  const Case cases[] = {{"slide", 19, 23, "game_ashika_add1", "seal_slide"},
                        {"monkeys", 144, 148, "game_monkey_add", nullptr},
                        {"vision", 29, 33, "dogVision_all", "dogvision"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string data = dataWithSessionAt(std::string(c.name) + ".data", c.from);
    const std::string trace = std::string(c.name) + ".jsonl";
    ASSERT_EQ(run("until count >= " + std::to_string(c.until) + " within 120\nquit\n", trace,
                  {"--autoplay", "--data-dir", data}),
              0)
        << errors();
    const auto counts = events(trace, "count");
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.front().at("value"), c.from + 1) << "resumed from the stored session";
    int shown = 0, hidden = 0;
    for (const nlohmann::json& e : events(trace, "active"))
      if (e.at("node") == c.episode) (e.at("value") == true ? shown : hidden) += 1;
    EXPECT_EQ(shown, 1);
    EXPECT_GE(hidden, 1) << "the episode ended";
    if (c.achievement) {
      bool earned = false;
      for (const nlohmann::json& e : events(trace, "achievement")) earned = earned || e.at("id") == c.achievement;
      EXPECT_TRUE(earned) << c.achievement;
    }
  }
}
