#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"

// The milestone films in a real run: the automatic player, resumed just below each, reaches
// the film, which the trace shows prepared, played for its length, ended and stopped when its
// node is hidden, once; and the count goes on after it.
using FilmScenarioTest = GameRunTest;

TEST_F(FilmScenarioTest, EachMilestoneFilmPlaysOnceForItsLengthAndTheCountGoesOn) {
  struct Case {
    const char* film;
    std::int64_t from;
    double seconds;  // the film's length
  };
  for (const Case& c : {Case{"game_100_movie", 99, 8}, Case{"game_200_movie", 199, 10}}) {
    SCOPED_TRACE(c.film);
    const std::string data = dataWithSessionAt(std::string(c.film) + ".data", c.from);
    const std::string trace = std::string(c.film) + ".jsonl";
    ASSERT_EQ(run("until count >= " + std::to_string(c.from + 3) + " within 60\nquit\n", trace,
                  {"--autoplay", "--data-dir", data}),
              0)
        << errors();
    std::vector<std::string> ops;
    double played = -1, ended = -1;
    for (const nlohmann::json& e : events(trace, "film")) {
      if (e.at("node") != c.film) continue;
      ops.push_back(e.at("op"));
      if (e.at("op") == "play") played = e.at("t");
      if (e.at("op") == "end") ended = e.at("t");
    }
    EXPECT_EQ(ops, (std::vector<std::string>{"prepare", "play", "end", "stop"}));
    EXPECT_NEAR(ended - played, c.seconds, 0.1);
  }
}
