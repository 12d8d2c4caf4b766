/*
 * Steps a script runner by hand against a bare world and fixed probe answers, and counts
 * allocations to show that a waiting script costs none per frame.
 */
#include <gtest/gtest.h>

#include "bench/alloc_counter.h"
#include "engine/core/World.h"
#include "engine/host/headless/HeadlessProbes.h"
#include "engine/host/headless/ScriptRunner.h"

using engine::ScriptRunner;

TEST(ScriptRunnerTest, WaitingStepsAllocateNothingFrameToFrame) {
  for (const char* text : {"until count >= 5\n", "until screen Title\n", "until state dog stay >= 0.5\n",
                           "wait 100\n", "frames 10000\n"}) {
    std::string error;
    auto script = engine::InputScript::parse(text, "s.txt", error);
    ASSERT_TRUE(script) << error;
    engine::World world;
    engine::HeadlessProbes probes;
    // The answers keep each until waiting: 0 is below 5, Loading is not Title, and 0.25 is below
    // 0.5. The wait of 6000 frames and the 10000 frames outlast the loop.
    probes.count = [] { return std::int64_t{0}; };
    probes.screen = [] { return std::string_view("Loading"); };
    probes.state = [](std::string_view, std::string_view) { return std::optional<float>(0.25f); };
    ScriptRunner runner(*script, world, probes, 1 / 60.0);
    // The first call stays outside the count, so a step may allocate when it starts.
    ASSERT_EQ(runner.beforeFrame(), ScriptRunner::Outcome::Run);
    std::uint64_t before = bench::allocationCount();
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(runner.beforeFrame(), ScriptRunner::Outcome::Run) << text;
    EXPECT_EQ(bench::allocationCount(), before) << text;
  }
}
