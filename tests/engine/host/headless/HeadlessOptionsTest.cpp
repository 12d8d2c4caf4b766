/*
 * Checks how command line arguments become the settings of a run. Accepted arguments are parsed
 * directly and their values compared, while refused ones go through a whole host run, so that the
 * exit code and the printed message are covered too.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "engine/host/headless/HeadlessOptions.h"

using engine::HeadlessOptions;
using Args = std::vector<std::string>;

// Arguments meant for the game may stand between the host's own, and a single-dash name keeps its
// value beside it.
TEST(HeadlessOptionsTest, HostOptionsAreReadAndEverythingElseGoesToTheGameInOrder) {
  std::string error;
  auto o = HeadlessOptions::parse({"--headless", "-platform", "Android", "--seed", "42", "--dt", "0.02", "--frames",
                                   "7", "--trace", "-", "--input", "in.txt", "--data-dir", "d", "extra"},
                                  error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->gameArgs, (Args{"-platform", "Android", "extra"}));
  EXPECT_EQ(o->seed, 42u);
  EXPECT_DOUBLE_EQ(o->dt, 0.02);
  EXPECT_EQ(o->runFrames(), 7);
  EXPECT_EQ(o->tracePath, "-");
  EXPECT_EQ(o->inputPath, "in.txt");
  EXPECT_EQ(o->dataDir, "d");
}

TEST(HeadlessOptionsTest, RunLengthDefaultsToTenSecondsAndTheLastOfFramesOrSecondsWins) {
  struct Case {
    Args args;
    std::int64_t frames;
  } cases[] = {
      {{}, 600},
      {{"--dt", "0.1"}, 100},
      {{"--seconds", "1"}, 60},
      {{"--seconds", "0"}, 0},
      {{"--frames", "5", "--seconds", "2"}, 120},
      {{"--seconds", "2", "--frames", "5"}, 5},
  };
  // With no length given, 10 s at 1/60 s make 600 frames, and at 0.1 s they make 100. Of two
  // lengths the later one counts: 5 frames followed by 2 seconds give 120.
  for (const Case& c : cases) {
    std::string error;
    auto o = HeadlessOptions::parse(c.args, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->runFrames(), c.frames) << ::testing::PrintToString(c.args);
  }
}

class BadOptionTest : public headless_test::HostTest, public ::testing::WithParamInterface<Args> {};

TEST_P(BadOptionTest, NamesTheOptionAndExitsWithTwo) {
  const Args& args = GetParam();
  EXPECT_EQ(run(args), engine::HeadlessHost::kUsage);
  // The message must quote the option at fault. That is the first argument, except for "-platform"
  // followed by "--nope", where the double-dash word is refused as an unknown option instead of
  // being taken as the game's value.
  std::string named = args.size() == 1 || args[0].rfind("--", 0) == 0 ? args[0] : args[1];
  EXPECT_NE(errors.str().find(named), std::string::npos) << errors.str();
}

INSTANTIATE_TEST_SUITE_P(EachOption, BadOptionTest,
                         ::testing::Values(Args{"--bogus"}, Args{"--seed=3"}, Args{"--seed"}, Args{"--seed", "-1"},
                                           Args{"--seed", "12x"}, Args{"--dt", "0"}, Args{"--dt", "-0.1"},
                                           Args{"--dt", "nan"}, Args{"--frames", "1.5"}, Args{"--frames", "-2"},
                                           Args{"--seconds", "soon"}, Args{"--trace"}, Args{"--input", ""},
                                           Args{"--data-dir", ""}, Args{"-platform", "--nope"}));
