/*
 * Builds sequences of tweens and steps a test world in quarter-second frames, comparing the driven
 * values after each step. Most children go linearly from 0 to 4 in a second, which makes 1 per
 * frame and keeps the expected numbers exact. The tests cover placement on the timeline,
 * callbacks, loops, control through the sequence, and children whose node moves or dies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestWorld.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tweens;
using engine::Vec3;

using SequenceTimeline = TweenTestWorld;

// A linear tween of a plain float from where it stands to `to`.
engine::Tween track(Tweens& tweens, float& value, float to, float duration) {
  // Both lambdas keep a reference to `value`, so it must outlive the tween.
  return tweens.floatTo([&value] { return value; }, [&value](float v) { value = v; }, to, duration).ease(Ease::Linear);
}

TEST_F(SequenceTimeline, ChildrenRunWhereTheyWerePlaced) {
  // `append` places a child at the current end, `join` beside the child before it, and `insert` at
  // a given time. The duration reaches to the latest end: a second inserted at 0.5 gives 1.5. A
  // child's delay counts towards it too.
  struct Case {
    const char* name;
    void (*build)(Tweens&, Sequence&, float& a, float& b);
    float duration;
    float a[9], b[9];  // after each quarter second: 0.25 .. 2.25
  } cases[] = {
      {"append, append",
       [](Tweens& t, Sequence& s, float& a, float& b) { s.append(track(t, a, 4, 1)).append(track(t, b, 4, 1)); },
       2,
       {1, 2, 3, 4, 4, 4, 4, 4, 4},
       {0, 0, 0, 0, 1, 2, 3, 4, 4}},
      {"append, join",
       [](Tweens& t, Sequence& s, float& a, float& b) { s.append(track(t, a, 4, 1)).join(track(t, b, 4, 2)); },
       2,
       {1, 2, 3, 4, 4, 4, 4, 4, 4},
       {0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4}},
      {"append, insert at 0.5",
       [](Tweens& t, Sequence& s, float& a, float& b) { s.append(track(t, a, 4, 1)).insert(0.5f, track(t, b, 4, 1)); },
       1.5f,
       {1, 2, 3, 4, 4, 4, 4, 4, 4},
       {0, 0, 1, 2, 3, 4, 4, 4, 4}},
      {"interval, append",
       [](Tweens& t, Sequence& s, float&, float& b) { s.appendInterval(1).append(track(t, b, 4, 1)); },
       2,
       {0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 1, 2, 3, 4, 4}},
      {"append with a delay",
       [](Tweens& t, Sequence& s, float&, float& b) { s.append(track(t, b, 4, 1).delay(0.5f)); },
       1.5f,
       {0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 1, 2, 3, 4, 4, 4, 4}},
      {"nested sequence",
       [](Tweens& t, Sequence& s, float& a, float& b) {
         // The inner sequence lasts 1.5 s and starts after the 0.5 s interval, so `b` runs from
         // 1.5 to 2 s at 8 per second: 2 at 1.75 s, then 4.
         Sequence inner = t.sequence();
         inner.append(track(t, a, 4, 1)).append(track(t, b, 4, 0.5f));
         s.appendInterval(0.5f).append(inner);
       },
       2,
       {0, 0, 1, 2, 3, 4, 4, 4, 4},
       {0, 0, 0, 0, 0, 0, 2, 4, 4}},
  };
  for (const Case& c : cases) {
    float a = 0, b = 0;
    Sequence sequence = tweens.sequence();
    c.build(tweens, sequence, a, b);
    EXPECT_FLOAT_EQ(sequence.duration(), c.duration) << c.name;
    // Nine frames make 2.25 s, past the end of the longest case, so a value that kept moving would
    // show.
    for (int i = 0; i < 9; ++i) {
      run(1);
      EXPECT_FLOAT_EQ(a, c.a[i]) << c.name << " at " << (i + 1) * kStep;
      EXPECT_FLOAT_EQ(b, c.b[i]) << c.name << " at " << (i + 1) * kStep;
    }
    EXPECT_FALSE(sequence.isActive()) << c.name;
  }
}

TEST_F(SequenceTimeline, CallbacksAndCompletionsFireOnceInTimelineOrder) {
  std::vector<std::string> log;
  // Puts the frame number before each note, so the log shows both when and in what order things
  // happened.
  auto note = [&log, this](const char* what) { log.push_back(std::to_string(world.time().frameCount) + " " + what); };
  float a = 0, b = 0;
  Sequence sequence = tweens.sequence();
  // Inserted callbacks do not move the end of the timeline, so `b` still starts at 1 s and
  // completes in frame 8.
  sequence.append(track(tweens, a, 1, 1).onComplete([&] { note("a done"); }))
      .appendCallback([&] { note("after a"); })
      .insertCallback(0, [&] { note("start"); })
      .insertCallback(0.5f, [&] { note("half"); })
      .append(track(tweens, b, 1, 1).onComplete([&] { note("b done"); }));
  sequence.onComplete([&] { note("sequence done"); });
  // Four frames more than the sequence needs, to catch anything that fires twice.
  run(12);
  const std::vector<std::string> expected = {"1 start", "2 half", "4 a done", "4 after a", "8 b done", "8 sequence done"};
  EXPECT_EQ(log, expected);
}

// Both children drive x, the first from 0 to 1 and the second from 1 to 3. On a restart the second
// must be rewound before the first; the other way round, x would be left at 1 instead of 0. That
// is why Restart shows 0 in frame 8, where Yoyo shows 3 and turns back.
TEST_F(SequenceTimeline, LoopsRewindChildrenOnOneValueInTheRightOrder) {
  struct Case {
    LoopType type;
    float x[16];  // after each quarter second: 0.25 .. 4
  } cases[] = {
      {LoopType::Restart, {0.25f, 0.5f, 0.75f, 1, 1.5f, 2, 2.5f, 0, 0.25f, 0.5f, 0.75f, 1, 1.5f, 2, 2.5f, 3}},
      {LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 1.5f, 2, 2.5f, 3, 2.5f, 2, 1.5f, 1, 0.75f, 0.5f, 0.25f, 0}},
  };
  for (const Case& c : cases) {
    // The case before may have left x at 3, and the first child starts from where the node is.
    node.localPosition = {};
    Sequence sequence = tweens.sequence();
    sequence.append(tweens.moveAxisTo(node, engine::Axis::X, 1, 1).ease(Ease::Linear))
        .append(tweens.moveAxisTo(node, engine::Axis::X, 3, 1).ease(Ease::Linear));  // starts where the first ended
    sequence.loops(2, c.type);
    for (int i = 0; i < 16; ++i) {
      run(1);
      EXPECT_FLOAT_EQ(node.localPosition.x, c.x[i]) << (c.type == LoopType::Yoyo ? "yoyo" : "restart") << " at "
                                                   << (i + 1) * kStep;
    }
    EXPECT_FALSE(sequence.isActive());
  }
}

TEST_F(SequenceTimeline, PauseKillAndChildren) {
  float a = 0;
  Sequence sequence = tweens.sequence();
  engine::Tween child = track(tweens, a, 4, 1);
  sequence.append(child);
  run(1);
  // Neither call has an effect once the child belongs to a sequence, so `a` still moves on from 1
  // to 2.
  child.kill();  // a child follows its sequence
  child.pause();
  run(1);
  EXPECT_EQ(a, 2);
  sequence.pause();
  run(4);
  EXPECT_EQ(a, 2);
  EXPECT_TRUE(child.isActive());
  // The paused frames are not caught up: one more frame takes `a` from 2 to 3.
  sequence.play();
  run(1);
  EXPECT_EQ(a, 3);
  sequence.kill();
  run(4);
  EXPECT_EQ(a, 3);
  EXPECT_FALSE(child.isActive());
}

TEST_F(SequenceTimeline, PathTweenStartsFromWhereTheNodeIsWhenTheSequenceReachesIt) {
  engine::Node& sound = makeNode("sound");
  node.localPosition = {1, 0, 0};
  Sequence sequence = tweens.sequence();
  sequence.append(tweens.pathTo(node, {{2, 2, 0}, {2, 4, 0}}, 1).ease(Ease::Linear))
      .join(tweens.pathTo(sound, {{15, 0, 0}, {-15, 0, 0}}, 2).ease(Ease::Linear));
  // The path has to start here and not at {1, 0, 0}. From here both segments are 2 long, so half
  // the time ends exactly on the first waypoint.
  node.localPosition = {2, 0, 0};  // moved before the sequence's first frame
  sound.localPosition = {15, 0, 0};
  // Known from the children's times alone, before any start position is read.
  EXPECT_FLOAT_EQ(sequence.duration(), 2);
  run(2);
  EXPECT_EQ(node.localPosition, (Vec3{2, 2, 0}));
  // All 30 units lie in the second segment; a quarter of the 2 s covers 7.5 of them, from 15 down
  // to 7.5.
  EXPECT_EQ(sound.localPosition, (Vec3{7.5f, 0, 0}));  // its first segment has no length
  run(2);
  EXPECT_EQ(node.localPosition, (Vec3{2, 4, 0}));
  run(4);
  EXPECT_EQ(sound.localPosition, (Vec3{-15, 0, 0}));
}

TEST_F(SequenceTimeline, AChildOnADestroyedNodeDropsOutAndTheRestRuns) {
  engine::Node& doomed = makeNode("doomed");
  float a = 0;
  int completions = 0;
  Sequence sequence = tweens.sequence();
  sequence.append(tweens.moveTo(doomed, {1, 0, 0}, 1).onComplete([&] { ++completions; }))
      .join(track(tweens, a, 4, 1));
  sequence.onComplete([&] { ++completions; });
  // Lets both children start, so the node is lost in the middle of a running tween.
  run(1);
  world.destroy(doomed);
  run(4);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(completions, 1) << "the sequence completes; its child on the dead node does not";
}

}  // namespace
