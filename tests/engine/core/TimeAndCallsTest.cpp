/*
 * Checks the engine's clock, fixed steps, delayed calls by name and random numbers without waiting
 * on a real clock, since the length of a frame is handed to world.frame. The time tests share a
 * fixture whose Counter component logs the calls that ran, so comparing the log shows both their
 * order and their frame. Delayed calls are due in scaled time, so slowing or stopping the clock
 * holds them back too. The random tests need no world and build their generators from fixed seeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "Recorder.h"
#include "engine/core/PlatformLog.h"

using namespace testing_core;

namespace {

// The entries of ping and pong carry the frame number, so a call that ran a frame late fails a
// comparison just as a missing or doubled one does.
class Counter : public engine::Component {
  CP_COMPONENT(Counter)
 public:
  int fixedSteps = 0;
  std::vector<std::string> fired;
  void fixedUpdate() override { ++fixedSteps; }
  void ping() { fired.push_back("ping@" + std::to_string(world().time().frameCount)); }
  void pong() {
    fired.push_back("pong@" + std::to_string(world().time().frameCount));
    invoke("ping", 0);  // made during a call: waits for the next frame
  }
  void cancelPing() {
    fired.push_back("cancel");
    cancelInvoke("ping");
  }
  CP_METHODS(Counter, CP_METHOD(Counter, ping), CP_METHOD(Counter, pong), CP_METHOD(Counter, cancelPing))
};

// The order of the members matters: world makes scene, and counter sits on a node in scene, so
// world must be built first.
struct TimeTest : ::testing::Test {
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  Counter& counter = world.createNode("c", nullptr, &scene).addComponent<Counter>();
  void run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world.frame(dt);
  }
};

}  // namespace

TEST_F(TimeTest, ScaledAndUnscaledTime) {
  world.time().timeScale = 0.5f;
  // Ten frames of 0.1 s make 1.0 s unscaled and, at half speed, 0.5 s scaled. The five stopped
  // frames further down add 0.5 s to the unscaled clock alone.
  run(10, 0.1f);
  EXPECT_NEAR(world.time().time, 0.5f, 1e-5f);
  EXPECT_NEAR(world.time().unscaledTime, 1.0f, 1e-5f);
  EXPECT_NEAR(world.time().deltaTime, 0.05f, 1e-6f);
  world.time().timeScale = 0;
  run(5, 0.1f);
  EXPECT_NEAR(world.time().time, 0.5f, 1e-5f);
  EXPECT_NEAR(world.time().unscaledTime, 1.5f, 1e-5f);
}

TEST_F(TimeTest, FixedStepsFollowScaledTime) {
  struct Case {
    float dt;
    int frames;
    float timeScale;
    int steps;
  };
  // Each case lasts 1 s unscaled and a step is 0.02 s: 50 steps at full speed, 25 at half speed,
  // none when stopped. Frames of 0.1 s need five steps each, while some frames of 1/60 s get none,
  // so left-over time has to carry into the next frame.
  for (Case c : {Case{0.02f, 50, 1, 50}, Case{1.0f / 60, 60, 1, 50}, Case{0.1f, 10, 1, 50}, Case{0.1f, 10, 0, 0},
                 Case{0.1f, 10, 0.5f, 25}}) {
    engine::World w;
    auto& s = w.scenes().createScene("s");
    auto& k = w.createNode("k", nullptr, &s).addComponent<Counter>();
    w.time().timeScale = c.timeScale;
    for (int i = 0; i < c.frames; ++i) w.frame(c.dt);
    EXPECT_EQ(k.fixedSteps, c.steps) << "dt " << c.dt << " scale " << c.timeScale;
  }
}

TEST_F(TimeTest, LongFrameIsCappedForScaledTime) {
  world.frame(5.0f);
  EXPECT_NEAR(world.time().deltaTime, world.time().maximumDeltaTime, 1e-6f);
  EXPECT_NEAR(world.time().unscaledDeltaTime, 5.0f, 1e-6f);
}

TEST_F(TimeTest, DelayedCallFiresOnceWhenScaledTimeReachesIt) {
  run(1, 0.1f);
  // The delay counts from the current time, 0.1. Counted from zero, the call would be due at 0.25
  // and would fire a frame too early, at t = 0.3.
  counter.invoke("ping", 0.25f);
  EXPECT_TRUE(counter.isInvoking("ping"));
  run(2, 0.1f);  // t = 0.3: due at 0.35
  EXPECT_TRUE(counter.fired.empty());
  run(1, 0.1f);  // t = 0.4
  EXPECT_EQ(counter.fired, std::vector<std::string>{"ping@4"});
  EXPECT_FALSE(counter.isInvoking("ping"));
  run(5, 0.1f);
  EXPECT_EQ(counter.fired.size(), 1u);
}

TEST_F(TimeTest, DelayedCallsWaitWhileTimeScaleIsZero) {
  counter.invoke("ping", 0.1f);
  world.time().timeScale = 0;
  run(20, 0.1f);
  EXPECT_TRUE(counter.fired.empty());
  world.time().timeScale = 1;
  // This frame brings scaled time to 0.1, exactly the due time: reaching it is enough, it need not
  // be passed.
  run(1, 0.1f);
  EXPECT_EQ(counter.fired.size(), 1u);
}

TEST_F(TimeTest, DelayedCallsRunInDueOrderAndCallsMadeByCallsWait) {
  // Asked for first but due second, so running calls in the order they were made would fail here.
  counter.invoke("pong", 0.05f);
  counter.invoke("ping", 0.01f);
  run(1, 0.1f);
  EXPECT_EQ(counter.fired, (std::vector<std::string>{"ping@1", "pong@1"}));
  run(1, 0.1f);
  EXPECT_EQ(counter.fired.back(), "ping@2");
}

TEST_F(TimeTest, CancelStopsPendingCallsIncludingOnesDueThisFrame) {
  // Both calls fall due within the one frame of 0.1 s; the earlier one must still be able to stop
  // the later.
  counter.invoke("cancelPing", 0.01f);
  counter.invoke("ping", 0.02f);
  run(1, 0.1f);
  EXPECT_EQ(counter.fired, std::vector<std::string>{"cancel"});
  counter.invoke("ping", 1);
  counter.cancelInvoke();
  EXPECT_FALSE(counter.isInvoking("ping"));
}

TEST_F(TimeTest, UnknownMethodIsLoggedAndIgnored) {
  std::vector<std::string> lines;
  auto previous = engine::PlatformLog::setSink(
      [&](engine::LogLevel level, std::string_view, std::string_view text) {
        if (level == engine::LogLevel::Warning) lines.emplace_back(text);
      });
  counter.invoke("nope", 0);
  // The sink writes into a local vector, so the previous one goes back before an ASSERT can leave
  // the test.
  engine::PlatformLog::setSink(previous);
  EXPECT_FALSE(counter.isInvoking("nope"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Counter.nope"), std::string::npos);
}

TEST_F(TimeTest, DelayedCallOfDestroyedComponentNeverFires) {
  counter.invoke("ping", 0.05f);
  world.destroy(counter.node());
  run(3, 0.1f);
  SUCCEED();  // would crash under the sanitizer if it touched freed memory
}

TEST(RandomTest, RangesAndRepeatability) {
  engine::Random a(7), b(7), c(8);
  bool sawMin = false, differs = false;
  std::map<int, int> counts;
  for (int i = 0; i < 20000; ++i) {
    float v = a.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    int r = a.range(2, 5);
    ASSERT_GE(r, 2);
    ASSERT_LT(r, 5);
    counts[r]++;
    sawMin |= r == 2;
    float fb = b.value();
    // b must make the same draws in the same order as a, because value and range both advance the
    // generator.
    int rb = b.range(2, 5);
    ASSERT_EQ(v, fb);
    ASSERT_EQ(r, rb);
    differs |= c.value() != v;
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(differs);
  for (auto [value, n] : counts) EXPECT_NEAR(n, 20000 / 3, 400) << value;
  // An empty or reversed range gives its lower argument back.
  EXPECT_EQ(a.range(3, 3), 3);
  EXPECT_EQ(a.range(4, 1), 4);
}

// Seeds are mostly small neighbours (1, 2, 3 ...). Across forty of them each of the first
// draws must land in the lowest quarter about ten times, as forty independent draws would;
// otherwise the first chances of a session (its roster) come out alike for whole runs of
// seeds.
TEST(RandomTest, NeighbouringSeedsDrawLikeIndependentOnes) {
  for (int draw = 1; draw <= 3; ++draw) {
    int low = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      engine::Random r(seed);
      float v = 0;
      // Keeps only the last value: for draw 3, two are thrown away and the third is judged.
      for (int i = 0; i < draw; ++i) v = r.value();
      low += v <= 0.25f;
    }
    EXPECT_GE(low, 4) << "draw " << draw;
    EXPECT_LE(low, 16) << "draw " << draw;
  }
}
