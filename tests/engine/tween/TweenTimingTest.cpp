/*
 * Checks when a tween writes to its node and which value it writes, from arrival and easing to
 * delays, pauses, loops and the relative and from forms. Each test starts a tween with its options
 * set before the first step, advances the world with run() and compares the node's position or
 * scale. All but the first step by 0.25 s against a duration of 1 s, so one pass takes four frames
 * and lands on exact quarters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenTestWorld.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Vec3;

using TweenTiming = TweenTestWorld;

// Exact equality holds only if the last write is the target itself, as start plus difference could
// miss it by a rounding. Frame counts round up: 2.24 s at 1/30 s is 67.2 frames, so the tween
// still runs after 67 and ends on the 68th.
TEST_F(TweenTiming, MoveReachesItsTargetExactlyWhenItsDurationIsUp) {
  struct Case {
    float duration, dt;
    int frames;  // frames whose summed time first reaches the duration
  } cases[] = {{1.0f, 1 / 60.0f, 60}, {0.7f, 0.1f, 7}, {2.24f, 1 / 30.0f, 68}, {0.25f, 0.25f, 1}};
  for (const Case& c : cases) {
    node.localPosition = {0.5f, -1, 0};
    const Vec3 target{3.3f, 1.7f, 0};
    int completions = 0;
    engine::Tween t = tweens.moveTo(node, target, c.duration).onComplete([&completions] { ++completions; });
    run(c.frames - 1, c.dt);
    EXPECT_NE(node.position(), target) << "duration " << c.duration;
    EXPECT_TRUE(t.isActive());
    run(1, c.dt);
    EXPECT_EQ(node.position(), target) << "duration " << c.duration;
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
  tweens.moveTo(node, {4, 0, 0}, 1);
  run(2);
  EXPECT_FLOAT_EQ(node.localPosition.x, 3);  // 4 * (1 - (1 - 0.5)^2)
}

TEST_F(TweenTiming, DelayWaitsAndTheTweenStartsFromWhereTheNodeIsThen) {
  // The delay is up after two frames, with x still at the 2 the game set. Half the duration later
  // x is 2 + (4 - 2) * 0.5 = 3; a start taken at creation would give 2.
  tweens.moveTo(node, {4, 0, 0}, 1).ease(Ease::Linear).delay(0.5f);
  run(1);
  node.localPosition.x = 2;  // moved by the game while the tween waits
  run(1);
  EXPECT_EQ(node.localPosition.x, 2);
  run(2);
  EXPECT_FLOAT_EQ(node.localPosition.x, 3);
  run(2);
  EXPECT_EQ(node.localPosition.x, 4);
}

TEST_F(TweenTiming, OnlyUnscaledTweensMoveWhileTheTimeScaleIsZero) {
  engine::Node& other = makeNode("other");
  engine::Tween scaled = tweens.moveTo(node, {1, 0, 0}, 1);
  tweens.moveTo(other, {1, 0, 0}, 1).unscaledTime();
  world.time().timeScale = 0;
  run(4);
  EXPECT_EQ(node.localPosition.x, 0);
  EXPECT_TRUE(scaled.isActive());
  EXPECT_EQ(other.localPosition.x, 1);
  world.time().timeScale = 1;
  run(4);
  EXPECT_EQ(node.localPosition.x, 1);
}

TEST_F(TweenTiming, PausedTweensHoldTheirValueAndPlayOnFromThere) {
  engine::Tween t = tweens.moveTo(node, {4, 0, 0}, 1).ease(Ease::Linear);
  run(1);
  t.pause();
  EXPECT_FALSE(t.isPlaying());
  EXPECT_TRUE(t.isActive());
  // Eight frames are twice the duration, so a pause that let time run on would show as a finished
  // tween.
  run(8);
  EXPECT_EQ(node.localPosition.x, 1);
  t.play();
  run(2);
  EXPECT_EQ(node.localPosition.x, 3);
  run(1);
  EXPECT_EQ(node.localPosition.x, 4);
  EXPECT_FALSE(t.isActive());
}

// At 1 s Restart already shows 0, the start of the next pass, and shows 4 only when the last pass
// ends. Yoyo turns at 4, so two passes end back at 0.
TEST_F(TweenTiming, LoopsRestartOrRunBack) {
  struct Case {
    int loops;
    LoopType type;
    float expected[9];  // x after each quarter second: 0.25 .. 2.25
    bool activeAfter;
  } cases[] = {
      {2, LoopType::Restart, {1, 2, 3, 0, 1, 2, 3, 4, 4}, false},
      {2, LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0, 0}, false},
      {3, LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0, 1}, true},
      {-1, LoopType::Restart, {1, 2, 3, 0, 1, 2, 3, 0, 1}, true},
  };
  for (const Case& c : cases) {
    node.localPosition = {};
    int completions = 0;
    engine::Tween t = tweens.moveTo(node, {4, 0, 0}, 1).ease(Ease::Linear).loops(c.loops, c.type).onComplete([&] {
      ++completions;
    });
    for (float x : c.expected) {
      run(1);
      EXPECT_FLOAT_EQ(node.localPosition.x, x) << "loops " << c.loops << " at frame " << world.time().frameCount;
    }
    EXPECT_EQ(t.isActive(), c.activeAfter) << "loops " << c.loops;
    EXPECT_EQ(completions, c.activeAfter ? 0 : 1) << "loops " << c.loops;
    // The callback holds a reference to this round's completions, so a tween that still runs must
    // end before that variable does. It would also go on moving the shared node in the next case.
    t.kill();
  }
}

// Relative adds the given value to the start, 2 + 4 = 6. From swaps the ends, so x runs from 6
// back to 2 and is 6 - 4 * 0.25 = 5 after one frame.
TEST_F(TweenTiming, RelativeAndFromForms) {
  struct Case {
    bool relative, from;
    Vec3 start, given;
    Vec3 atFirstFrame, atEnd;  // linear, one frame of four
  } cases[] = {
      {false, false, {2, 0, 0}, {6, 0, 0}, {3, 0, 0}, {6, 0, 0}},
      {true, false, {2, 0, 0}, {4, 0, 0}, {3, 0, 0}, {6, 0, 0}},
      {false, true, {2, 0, 0}, {6, 0, 0}, {5, 0, 0}, {2, 0, 0}},
      {true, true, {2, 0, 0}, {4, 0, 0}, {5, 0, 0}, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    node.localPosition = c.start;
    engine::Tween t = tweens.moveTo(node, c.given, 1).ease(Ease::Linear).relative(c.relative);
    if (c.from) t.from();
    run(1);
    EXPECT_EQ(node.localPosition, c.atFirstFrame) << "relative " << c.relative << " from " << c.from;
    run(3);
    EXPECT_EQ(node.localPosition, c.atEnd) << "relative " << c.relative << " from " << c.from;
  }
}

TEST_F(TweenTiming, FromTweenShowsItsStartValueDuringItsDelay) {
  node.localScale = {1, 1, 1};
  tweens.scaleTo(node, {0, 0, 0}, 1).from().delay(1);
  run(1);
  EXPECT_EQ(node.localScale, (Vec3{0, 0, 0}));
  // Nine frames make 2.25 s, past the 1 s delay and the 1 s duration.
  run(8);
  EXPECT_EQ(node.localScale, (Vec3{1, 1, 1}));
}

}  // namespace
