/*
 * Checks what ends a tween and what still happens when it ends. Tweens are killed, completed,
 * cleared, cut off by a destroyed target or stopped by a throwing callback, mostly after one or
 * two quarter-second frames. Counters raised in callbacks and setters tell a tween that completed
 * from one that merely stopped. Further frames are then run to show that nothing goes on
 * afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenTestWorld.h"
#include "engine/core/PlatformLog.h"

namespace {

using engine::Ease;
using engine::Vec3;

using TweenLifetime = TweenTestWorld;

TEST_F(TweenLifetime, KillStopsWhereTheTweenIsOrCompletesIt) {
  // One frame of a 4 unit, one second move puts x at 1. A plain kill leaves it there; a completing
  // kill jumps to 4 and calls onComplete once.
  struct Case {
    bool complete;
    float x;  // after the kill and more frames
    int completions;
  } cases[] = {{false, 1, 0}, {true, 4, 1}};
  for (const Case& c : cases) {
    node.localPosition = {};
    int completions = 0;
    engine::Tween t = tweens.moveTo(node, {4, 0, 0}, 1).ease(Ease::Linear).onComplete([&] { ++completions; });
    run(1);
    t.kill(c.complete);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(node.localPosition.x, c.x) << "complete " << c.complete;
    // Eight frames are two seconds, longer than the tween, so one still running would be noticed.
    run(8);
    EXPECT_EQ(node.localPosition.x, c.x) << "complete " << c.complete;
    EXPECT_EQ(completions, c.completions) << "complete " << c.complete;
    t.kill(true);  // stale now: nothing happens
    EXPECT_EQ(completions, c.completions);
  }
}

TEST_F(TweenLifetime, CompleteBeforeTheFirstFrameJumpsFromWhereTheNodeIs) {
  node.localPosition = {1, 0, 0};
  int completions = 0;
  engine::Tween t = tweens.moveTo(node, {2, 0, 0}, 1).relative().delay(5).onComplete([&] { ++completions; });
  // No frame has run, so this call itself must skip the delay, read the start position and add the
  // relative 2 to the node's 1.
  t.complete();
  EXPECT_EQ(node.localPosition.x, 3);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenLifetime, AStaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
  // Lasts exactly one frame, so its slot is free again when the second tween is made.
  engine::Tween first = tweens.moveTo(node, {1, 0, 0}, 0.25f);
  run(1);
  ASSERT_FALSE(first.isActive());
  engine::Tween second = tweens.moveTo(node, {0, 0, 0}, 1);
  ASSERT_EQ(first.handle().index, second.handle().index) << "the test needs the slot to be reused";
  // The index now belongs to `second`, so these calls must be recognised as stale by more than the
  // index.
  first.kill();
  first.pause();
  EXPECT_TRUE(second.isActive());
  EXPECT_TRUE(second.isPlaying());
  EXPECT_FALSE(first.isActive());
}

TEST_F(TweenLifetime, KillTargetEndsOnlyTheTweensOfThatTarget) {
  struct Case {
    bool complete;
    float killedX;
  } cases[] = {{false, 1}, {true, 4}};
  for (const Case& c : cases) {
    engine::Node& a = makeNode("a");
    engine::Node& b = makeNode("b");
    tweens.moveTo(a, {4, 0, 0}, 1).ease(Ease::Linear);
    tweens.scaleTo(a, {2, 2, 2}, 1);
    engine::Tween onB = tweens.moveTo(b, {4, 0, 0}, 1).ease(Ease::Linear);
    run(1);
    // The result counts the tweens ended: the move and the scale of `a`.
    EXPECT_EQ(tweens.killTarget(a, c.complete), 2);
    run(1);
    EXPECT_EQ(a.localPosition.x, c.killedX);
    EXPECT_EQ(b.localPosition.x, 2);
    EXPECT_TRUE(onB.isActive());
    // Ended by hand so that it does not run on into the next case.
    onB.kill();
  }
}

TEST_F(TweenLifetime, KillAllAndClear) {
  struct Case {
    const char* name;
    void (*end)(engine::Tweens&);
    // How many of the three tweens report completion: clear and a plain killAll call none of them.
    int completions;
  } cases[] = {
      {"killAll", [](engine::Tweens& t) { t.killAll(); }, 0},
      {"killAll completing", [](engine::Tweens& t) { t.killAll(true); }, 3},
      {"clear", [](engine::Tweens& t) { t.clear(); }, 0},
  };
  for (const Case& c : cases) {
    int completions = 0;
    for (int i = 0; i < 3; ++i) tweens.moveTo(makeNode("m"), {1, 0, 0}, 1).onComplete([&] { ++completions; });
    run(1);
    c.end(tweens);
    // Checked before another frame runs, so the tweens must be gone as soon as the call returns.
    EXPECT_EQ(tweens.activeCount(), 0u) << c.name;
    run(8);
    EXPECT_EQ(completions, c.completions) << c.name;
  }
}

// A component that clears every tween each frame, as the scene loader does while it loads.
class ClearsTweens : public engine::Component {
 public:
  CP_COMPONENT(ClearsTweens)
  void update() override { world().service<engine::Tweens>().clear(); }
};

// The tween would reach 4 in a single frame. It stays at 0 only because component updates run
// before tweens are moved, so the clear comes first.
TEST_F(TweenLifetime, TweensClearedEveryFrameNeverMove) {
  engine::Node& loader = makeNode("loader");
  loader.addComponent<ClearsTweens>();
  run(1);
  tweens.moveTo(node, {4, 0, 0}, 0.25f);  // started between frames, as a start() would
  run(3);
  EXPECT_EQ(node.localPosition.x, 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenLifetime, CallbacksMayStartAndEndTweens) {
  engine::Node& other = makeNode("other");
  engine::Tween chained;
  // Far too long to end by itself here, so only the kill in the callback can end it.
  engine::Tween doomed = tweens.moveTo(other, {9, 0, 0}, 10);
  tweens.moveTo(node, {1, 0, 0}, 0.25f).onComplete([&] {
    doomed.kill();
    chained = tweens.moveTo(node, {2, 0, 0}, 0.25f);  // runs from the next frame
  });
  run(1);
  // Still 1, not 2: a tween started inside a callback does not move in that same frame.
  EXPECT_EQ(node.localPosition.x, 1);
  EXPECT_FALSE(doomed.isActive());
  EXPECT_TRUE(chained.isActive());
  run(1);
  EXPECT_EQ(node.localPosition.x, 2);
}

TEST_F(TweenLifetime, ACallbackThatThrowsEndsItsTweenAndIsLogged) {
  std::vector<std::string> lines;
  auto previous = engine::PlatformLog::setSink(
      [&](engine::LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
  engine::Node& other = makeNode("other");
  // Would last four frames if nothing were thrown, so being inactive after two is due to the
  // exception.
  engine::Tween thrower = tweens.moveTo(node, {1, 0, 0}, 1).onUpdate([] { throw std::runtime_error("boom"); });
  tweens.moveTo(other, {1, 0, 0}, 0.5f);
  run(2);
  // Restored before the assertions, because a failing ASSERT returns at once and would leave a
  // sink that refers to the dead `lines`.
  engine::PlatformLog::setSink(previous);
  EXPECT_FALSE(thrower.isActive());
  EXPECT_EQ(other.localPosition.x, 1);
  // One line after two frames: the throwing callback was not called a second time.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

TEST_F(TweenLifetime, ADestroyedTargetEndsItsTweensWithoutAnotherTouch) {
  // The setter's count lives outside the component, so it can still be read once the component is
  // gone.
  int writes = 0, callbacks = 0;
  engine::Node& doomed = makeNode("doomed");
  Dial& dial = doomed.addComponent<Dial>(&writes);
  engine::Tween move = tweens.moveTo(doomed, {4, 0, 0}, 1).onComplete([&] { ++callbacks; }).onUpdate([&] {
    ++callbacks;
  });
  engine::Tween fade = tweens.floatTo<&Dial::value, &Dial::setValue>(dial, 1, 1).onComplete([&] { ++callbacks; });
  engine::Tween punch = tweens.punchScale(doomed, {1, 1, 1}, 1);
  run(1);
  const int writesBefore = writes;
  // Cleared here so that only calls made after the destroy request are counted.
  callbacks = 0;
  world.destroy(doomed);  // gone at the end of this frame
  run(1);
  const int writesInLastFrame = writes - writesBefore;
  run(4);
  EXPECT_EQ(writesInLastFrame, 1) << "the frame that destroyed it still ran its tweens";
  EXPECT_EQ(writes, writesBefore + 1);
  EXPECT_EQ(callbacks, 1) << "only the onUpdate of the last frame it lived";
  EXPECT_FALSE(move.isActive());
  EXPECT_FALSE(fade.isActive());
  EXPECT_FALSE(punch.isActive());
}

TEST_F(TweenLifetime, ADestroyedComponentEndsItsFadeButNotTheTweensOfItsNode) {
  int writes = 0;
  Dial& dial = node.addComponent<Dial>(&writes);
  engine::Tween fade = tweens.floatTo<&Dial::value, &Dial::setValue>(dial, 1, 1);
  engine::Tween move = tweens.moveTo(node, {1, 0, 0}, 1);
  // Destroys only the component. Its node lives on, so the move must too.
  world.destroy(dial);
  run(1);  // destroyed at the end of this frame, after the tweens ran
  run(2);
  EXPECT_EQ(writes, 1);
  EXPECT_FALSE(fade.isActive());
  // Three frames are 0.75 s of its one second, so it is still on its way.
  EXPECT_TRUE(move.isActive());
}

TEST_F(TweenLifetime, FloatTweenThroughGetterAndSetter) {
  Dial& dial = node.addComponent<Dial>();
  dial.setValue(1);
  tweens.floatTo<&Dial::value, &Dial::setValue>(dial, 0, 1).ease(Ease::Linear);
  run(1);
  // One frame takes a quarter off the way from 1 to 0.
  EXPECT_FLOAT_EQ(dial.value(), 0.75f);
  float plain = 2;
  // This form is given only two lambdas and no component, so `plain` itself has to outlive the
  // tween.
  tweens.floatTo([&plain] { return plain; }, [&plain](float v) { plain = v; }, 4, 0.5f).ease(Ease::Linear);
  run(1);
  EXPECT_FLOAT_EQ(plain, 3);
  run(3);
  EXPECT_EQ(dial.value(), 0);
  EXPECT_EQ(plain, 4);
}

}  // namespace
