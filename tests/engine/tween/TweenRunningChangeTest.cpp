// A running plain tween is moved from a compact copy of its state; these tests change such a
// tween, or its target, while it runs, from outside the frame and from inside it (setters),
// and check that every change is seen from the tween's next update on.
#include <functional>
#include <vector>

#include "TweenTestWorld.h"

namespace {

using engine::Ease;
using engine::Node;
using engine::Tween;
using engine::Tweens;
using engine::Vec3;

class TweenRunningChange : public TweenTestWorld {};

// A tween of each kind the update pass moves in its own way, each reading back the value it drives.
struct Driven {
  const char* name;
  Tween tween;
  std::function<float()> value;
};

std::vector<Driven> startEveryKind(Tweens& tweens, engine::World& world, engine::Scene& scene, float& plain) {
  Node& parent = world.createNode("parent", nullptr, &scene);
  parent.localPosition = {10, 0, 0};
  Node& local = world.createNode("local", nullptr, &scene);
  Node& child = world.createNode("child", &parent, &scene);
  Node& axis = world.createNode("axis", nullptr, &scene);
  Dial& dial = world.createNode("dial", nullptr, &scene).addComponent<Dial>();
  plain = 0;
  // Every one goes linearly from 0 to 4 in one second.
  return {
      {"local move", tweens.moveTo(local, {4, 0, 0}, 1, engine::Space::Local), [&local] { return local.localPosition.x; }},
      {"world move of a child", tweens.moveTo(child, {14, 0, 0}, 1), [&child] { return child.localPosition.x; }},
      {"one axis", tweens.moveAxisTo(axis, engine::Axis::X, 4, 1), [&axis] { return axis.localPosition.x; }},
      {"float on a component", tweens.floatTo<&Dial::value, &Dial::setValue>(dial, 4, 1),
       [&dial] { return dial.value(); }},
      {"float", tweens.floatTo([&plain] { return plain; }, [&plain](float v) { plain = v; }, 4, 1),
       [&plain] { return plain; }},
  };
}

TEST_F(TweenRunningChange, OptionsAndControlsReachARunningTweenAtItsNextFrame) {
  struct Case {
    const char* change;
    void (*apply)(Tween&, engine::World&);
    float expected;  // after the frame that follows the change, half way (2) before it
  } cases[] = {
      {"ease", [](Tween& t, engine::World&) { t.ease(Ease::InQuad); }, 4 * 0.75f * 0.75f},
      {"pause", [](Tween& t, engine::World&) { t.pause(); }, 2},
      {"unscaled time while the game is paused",
       [](Tween& t, engine::World& w) {
         w.time().timeScale = 0;
         t.unscaledTime();
       },
       3},
      {"complete", [](Tween& t, engine::World&) { t.complete(); }, 4},
  };
  for (const Case& c : cases) {
    float plain = 0;
    std::vector<Driven> driven = startEveryKind(tweens, world, scene, plain);
    for (Driven& d : driven) d.tween.ease(Ease::Linear);
    run(2);
    for (Driven& d : driven) {
      ASSERT_EQ(d.value(), 2) << d.name;
      c.apply(d.tween, world);
    }
    run(1);
    for (const Driven& d : driven) EXPECT_EQ(d.value(), c.expected) << c.change << ", " << d.name;
    world.time().timeScale = 1;
    tweens.clear();
  }
}

// Six linear float tweens, from 0 to 4 in a second, started in this order (so they move as one
// run); the second one's setter starts more tweens than the pool holds and ends, pauses or
// re-eases the others on its second call.
struct BusySetter {
  explicit BusySetter(Tweens& t) : tweens(t) {
    first = linear(before);
    middle = tweens.floatTo([this] { return value; }, [this](float x) { set(x); }, 4, 1).ease(Ease::Linear);
    victim = linear(killed);
    sleeper = linear(paused);
    eased = linear(reeased);
    linear(after);
  }
  Tween linear(float& v) {
    return tweens.floatTo([&v] { return v; }, [&v](float x) { v = x; }, 4, 1).ease(Ease::Linear);
  }
  void set(float x) {
    if (++calls == 2) {
      for (float& s : started) linear(s);
      victim.kill();
      sleeper.pause();
      eased.ease(Ease::InQuad);
      first.kill();
    }
    value = x;
  }

  Tweens& tweens;
  float before = 0, value = 0, killed = 0, paused = 0, reeased = 0, after = 0;
  std::vector<float> started = std::vector<float>(600, 0.0f);
  Tween first, middle, victim, sleeper, eased;
  int calls = 0;
};

TEST_F(TweenRunningChange, ASetterMayStartEndAndPauseTweensInTheMiddleOfTheFrame) {
  BusySetter b(tweens);
  run(2);
  EXPECT_EQ(b.before, 2) << "moved before the setter ran, then ended";
  EXPECT_EQ(b.value, 2);
  EXPECT_EQ(b.killed, 1) << "ended before its turn in the frame";
  EXPECT_EQ(b.paused, 1) << "paused before its turn in the frame";
  EXPECT_EQ(b.reeased, 4 * 0.5f * 0.5f) << "eased anew before its turn in the frame";
  EXPECT_EQ(b.after, 2);
  EXPECT_EQ(b.started.front(), 0) << "tweens started in a frame run from the next one";
  EXPECT_FALSE(b.first.isActive());
  EXPECT_FALSE(b.victim.isActive());
  EXPECT_TRUE(b.sleeper.isActive());
  run(1);
  EXPECT_EQ(b.value, 3);
  EXPECT_EQ(b.paused, 1);
  EXPECT_EQ(b.after, 3);
  EXPECT_EQ(b.started.front(), 1);
  EXPECT_EQ(b.started.back(), 1);
}

TEST_F(TweenRunningChange, ARunningMoveWhoseNodeIsDestroyedEndsAndTheOthersRunOn) {
  Node& doomed = makeNode("doomed");
  Tween move = tweens.moveTo(doomed, {4, 0, 0}, 2).ease(Ease::Linear);
  tweens.moveTo(node, {4, 0, 0}, 2).ease(Ease::Linear);
  run(2);
  world.destroy(doomed);  // gone at the end of this frame
  run(2);
  EXPECT_FALSE(move.isActive());
  EXPECT_EQ(tweens.activeCount(), 1u);
  EXPECT_EQ(node.localPosition.x, 2);
}

TEST_F(TweenRunningChange, ARunningTweenAddedToAPausedSequenceHoldsWithIt) {
  Tween move = tweens.moveTo(node, {4, 0, 0}, 1, engine::Space::Local).ease(Ease::Linear);
  run(2);
  engine::Sequence s = tweens.sequence();
  s.append(move);
  s.pause();
  run(2);
  EXPECT_EQ(node.localPosition.x, 2);
  s.play();
  run(4);
  EXPECT_EQ(node.localPosition.x, 4);
  EXPECT_FALSE(s.isActive());
}

// Every value a setter is given, frame after frame.
struct Recorder {
  std::vector<float> values;
  std::function<void(Recorder&, float)> onValue;
};

Tween recordedTween(Tweens& tweens, Recorder& r, float to, float duration) {
  return tweens
      .floatTo([] { return 0.0f; },
               [&r](float v) {
                 r.values.push_back(v);
                 if (r.onValue) r.onValue(r, v);
               },
               to, duration)
      .ease(Ease::Linear);
}

TEST_F(TweenRunningChange, ACrossingShowsTheEndOfTheLeftLoopThenTheNewLoop) {
  struct Case {
    engine::LoopType type;
    std::vector<float> values;  // 0 to 4 in a second, three runs, a frame every quarter second
  } cases[] = {
      {engine::LoopType::Restart, {1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4}},
      {engine::LoopType::Yoyo, {1, 2, 3, 4, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    Recorder r;
    Tween t = recordedTween(tweens, r, 4, 1).loops(3, c.type);
    run(12);
    EXPECT_EQ(r.values, c.values) << static_cast<int>(c.type);
    EXPECT_FALSE(t.isActive());
  }
}

TEST_F(TweenRunningChange, ASetterMayChangeItsOwnTweenAsItCrossesALoop) {
  struct Case {
    const char* change;
    void (*apply)(Tween&);
    std::vector<float> values;  // 0 to 8 in a second, restarting, a frame every 5/16 second
  } cases[] = {
      {"none", [](Tween&) {}, {2.5f, 5, 7.5f, 8, 2, 4.5f}},
      {"ease", [](Tween& t) { t.ease(Ease::InQuad); }, {2.5f, 5, 7.5f, 8, 0.5f, 2.53125f}},
      {"kill", [](Tween& t) { t.kill(); }, {2.5f, 5, 7.5f, 8}},
  };
  for (const Case& c : cases) {
    Recorder r;
    Tween t = recordedTween(tweens, r, 8, 1).loops(-1);
    r.onValue = [&](Recorder&, float v) {
      if (v == 8) c.apply(t);
    };
    run(5, 0.3125f);
    EXPECT_EQ(r.values, c.values) << c.change;
    tweens.clear();
  }
}

}  // namespace
