/*
 * Checks the values that node tweens write: the field they drive, the way they turn, and how
 * punches, shakes and paths move and settle. Where exact numbers are expected, linear tweens run
 * in quarter-second frames. Punches and shakes run at 60 frames a second and are judged by bounds
 * and by their final value. WaypointPath is also tested directly, without a world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "TweenTestWorld.h"
#include "engine/tween/WaypointPath.h"

namespace {

using engine::Ease;
using engine::Node;
using engine::Tweens;
using engine::Vec3;

using TweenMotion = TweenTestWorld;

// Compares each axis within 1e-5; `what` and `i` only name the failing point.
void expectNear(Vec3 actual, Vec3 expected, const char* what, std::size_t i) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what << " " << i;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what << " " << i;
  EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what << " " << i;
}

TEST_F(TweenMotion, EachNodeTweenDrivesItsOwnField) {
  // `field` is the member the tween should write. The parent stands at x = 10, so a world move to
  // 12 must leave 2 in localPosition, and a path ending at 14 leaves 4.
  struct Case {
    const char* name;
    engine::Tween (*start)(Tweens&, Node&);
    Vec3 Node::*field;
    Vec3 expected;  // in the field, at the end
  } cases[] = {
      {"world move", [](Tweens& t, Node& n) { return t.moveTo(n, {12, 1, 0}, 1); }, &Node::localPosition, {2, 1, 0}},
      {"local move", [](Tweens& t, Node& n) { return t.moveTo(n, {1, 1, 0}, 1, engine::Space::Local); },
       &Node::localPosition, {1, 1, 0}},
      {"one world axis", [](Tweens& t, Node& n) { return t.moveAxisTo(n, engine::Axis::Y, 5, 1); },
       &Node::localPosition, {7, 5, 3}},
      {"path", [](Tweens& t, Node& n) { return t.pathTo(n, {{10, 0, 0}, {14, 2, 0}}, 1); }, &Node::localPosition,
       {4, 2, 0}},
      {"rotate", [](Tweens& t, Node& n) { return t.rotateTo(n, {10, 20, 30}, 1); }, &Node::localEulerAngles,
       {10, 20, 30}},
      {"rotate z", [](Tweens& t, Node& n) { return t.rotateZTo(n, 45, 1); }, &Node::localEulerAngles, {1, 2, 45}},
      {"scale", [](Tweens& t, Node& n) { return t.scaleTo(n, {2, 3, 1}, 1); }, &Node::localScale, {2, 3, 1}},
  };
  Node& parent = makeNode("parent");
  parent.localPosition = {10, 0, 0};
  for (const Case& c : cases) {
    // A new child for each case, so nothing carries over from the tween before.
    Node& child = makeNode(c.name, &parent);
    child.localPosition = {7, 8, 3};
    child.localEulerAngles = {1, 2, 3};
    child.localScale = {1, 1, 1};
    c.start(tweens, child);
    run(4);
    EXPECT_EQ(child.*c.field, c.expected) << c.name;
    // The fields the tween does not drive must still hold the values set above.
    for (Vec3 Node::*other : {&Node::localPosition, &Node::localEulerAngles, &Node::localScale}) {
      if (other == c.field) continue;
      const Vec3 original = other == &Node::localPosition ? Vec3{7, 8, 3}
                            : other == &Node::localEulerAngles ? Vec3{1, 2, 3}
                                                               : Vec3{1, 1, 1};
      EXPECT_EQ(child.*other, original) << c.name;
    }
  }
}

TEST_F(TweenMotion, OneAxisTweenLeavesTheOtherAxesToTheGame) {
  tweens.moveAxisTo(node, engine::Axis::X, 4, 1).ease(Ease::Linear);
  run(1);
  // Written while the tween runs. If the tween wrote the whole position, y would be back at 0 by
  // the end.
  node.localPosition.y = 9;
  run(3);
  EXPECT_EQ(node.localPosition, (Vec3{4, 9, 0}));
}

TEST_F(TweenMotion, RotateModes) {
  // Fast turns by at most half a circle: 350 to 10 is +20, so halfway is 360, and 10 to 350 is
  // -20, so halfway is 0. Beyond360 takes the plain difference: 350 to 10 is -340, so halfway is
  // 180. Angles are stored as they come, without wrapping at 360.
  struct Case {
    engine::RotateMode mode;
    float from, to, halfway;
  } cases[] = {
      {engine::RotateMode::Fast, 350, 10, 360},         // the short way, over 360
      {engine::RotateMode::Fast, 10, 350, 0},           // and back under 0
      {engine::RotateMode::Beyond360, 0, 720, 360},     // two full turns
      {engine::RotateMode::Beyond360, 350, 10, 180},    // the long way
  };
  for (const Case& c : cases) {
    node.localEulerAngles = {0, 0, c.from};
    tweens.rotateZTo(node, c.to, 1, c.mode).ease(Ease::Linear);
    run(2);
    EXPECT_FLOAT_EQ(node.localEulerAngles.z, c.halfway) << c.from << " to " << c.to;
    // Finishes the tween, so it no longer writes z when the next case sets its start angle.
    run(2);
  }
}

TEST_F(TweenMotion, PunchSwingsAndSettlesExactlyWhereItStarted) {
  struct Case {
    int vibrato;
    float elasticity;
  } cases[] = {{10, 1}, {6, 0}, {1, 0.5f}};
  for (const Case& c : cases) {
    node.localScale = {1.5f, 1.5f, 1};
    const Vec3 start = node.localScale;
    tweens.punchScale(node, {0.2f, 0.2f, 0.2f}, 0.6f, c.vibrato, c.elasticity);
    // Both start well outside the scales a punch of 0.2 around 1.5 can reach, so the first frame
    // replaces them.
    float highest = 0, lowest = 10;
    // 0.6 s is 36 frames at 60 a second. The loop runs 35 of them while the punch swings, and the
    // one after it ends the tween.
    for (int i = 0; i < 35; ++i) {
      world.frame(1 / 60.0f);
      highest = std::max(highest, node.localScale.x);
      lowest = std::min(lowest, node.localScale.x);
    }
    EXPECT_GT(highest, start.x + 0.05f) << "vibrato " << c.vibrato;
    if (c.elasticity == 0) {
      EXPECT_GE(lowest, start.x) << "vibrato " << c.vibrato << ": no back swing";
    }
    world.frame(1 / 60.0f);
    // Compared exactly: any leftover would add up over repeated punches.
    EXPECT_EQ(node.localScale, start) << "vibrato " << c.vibrato;
  }
}

// Positions of a shaken node, frame by frame, in a fresh world with `seed`.
std::vector<Vec3> shakeTrail(std::uint64_t seed, bool snapping = false) {
  // A world of its own, so no other use of its random numbers can shift the sequence.
  engine::World world({seed});
  engine::Scene& scene = world.scenes().createScene("Shake");
  auto& tweens = Tweens::of(world);
  Node& node = world.createNode("shaken", nullptr, &scene);
  node.localPosition = {3, 4, 5};
  // Snapping rounds to whole units, so it needs a strength of 3; offsets of at most 0.08 would all
  // round to nothing.
  tweens.shakePosition(node, 1, snapping ? 3.0f : 0.08f, 15, 90, snapping, true);
  std::vector<Vec3> trail;
  // One frame more than the second it lasts, so rounding in the summed steps cannot leave the last
  // position unfinished.
  for (int i = 0; i < 61; ++i) {
    world.frame(1 / 60.0f);
    trail.push_back(node.localPosition);
  }
  return trail;
}

TEST(TweenShake, RepeatsWithTheSameSeedAndDiffersWithAnother) {
  const auto first = shakeTrail(7), again = shakeTrail(7), other = shakeTrail(8);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

TEST(TweenShake, StaysWithinItsStrengthInThePlaneAndReturns) {
  const auto trail = shakeTrail(3);
  float farthest = 0;
  // Leaves out the last position, which is checked on its own for an exact return.
  for (std::size_t i = 0; i + 1 < trail.size(); ++i) {
    const Vec3 offset = trail[i] - Vec3{3, 4, 5};
    EXPECT_EQ(offset.z, 0);
    farthest = std::max(farthest, offset.length());
    // The small factor allows for float rounding in the length.
    EXPECT_LE(offset.length(), 0.08f * 1.0001f);
  }
  // Without this, a shake that never moved would pass.
  EXPECT_GT(farthest, 0.02f);
  EXPECT_EQ(trail.back(), (Vec3{3, 4, 5}));
}

TEST(TweenShake, SnappingKeepsWholeUnits) {
  for (const Vec3& p : shakeTrail(5, true)) {
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
}

TEST(TweenPath, PassesThroughEveryWaypoint) {
  // Two neighbours are equal on purpose: a segment of no length must not upset either path type.
  const std::vector<Vec3> waypoints = {{2, 0, 0}, {2, 3, 0}, {-1, 3, 1}, {-1, 3, 1}, {0, -2, 0}};
  for (engine::PathType type : {engine::PathType::Linear, engine::PathType::CatmullRom}) {
    engine::WaypointPath path;
    path.setWaypoints(waypoints, type);
    path.begin({0, 0, 0}, {});
    // The start given to begin is point 0, so waypoint i is point i + 1; distanceTo below uses the
    // same shift.
    ASSERT_EQ(path.pointCount(), waypoints.size() + 1);
    EXPECT_EQ(path.pointAt(0), (Vec3{0, 0, 0}));
    for (std::size_t i = 0; i < waypoints.size(); ++i)
      expectNear(path.pointAt(path.distanceTo(i + 1) / path.length()), waypoints[i], "waypoint", i);
    EXPECT_EQ(path.pointAt(1), waypoints.back());
  }
}

TEST(TweenPath, KeepsOneSpeedAlongTheWholeLength) {
  engine::WaypointPath path;
  path.setWaypoints(std::vector<Vec3>{{1, 0, 0}, {1, 3, 0}, {-3, 3, 0}}, engine::PathType::Linear);
  path.begin({0, 0, 0}, {});
  // The segments are 1, 3 and 4 long. Fraction 0.75 is distance 6, which is 2 into the last
  // segment: x = 1 - 2 = -1.
  ASSERT_FLOAT_EQ(path.length(), 8);
  const struct {
    float fraction;
    Vec3 point;
  } cases[] = {{0.125f, {1, 0, 0}}, {0.25f, {1, 1, 0}}, {0.5f, {1, 3, 0}}, {0.75f, {-1, 3, 0}}};
  for (std::size_t i = 0; i < std::size(cases); ++i) expectNear(path.pointAt(cases[i].fraction), cases[i].point, "case", i);
}

TEST(TweenPath, RefusesMoreWaypointsThanItHolds) {
  // One above the limit. It must be refused when set, before begin is called.
  std::vector<Vec3> many(engine::WaypointPath::kMaxWaypoints + 1);
  engine::WaypointPath path;
  EXPECT_THROW(path.setWaypoints(many, engine::PathType::Linear), std::length_error);
}

TEST_F(TweenMotion, PathTweenReachesEachWaypointAtItsShareOfTheLength) {
  // Segments of length 1 and 3: the first waypoint is reached after a quarter of the time.
  node.localPosition = {1, 1, 0};
  // Relative waypoints are added to the node's {1, 1, 0}, giving {2, 1, 0} and {2, 4, 0}.
  tweens.pathTo(node, {{1, 0, 0}, {1, 3, 0}}, 1, engine::PathType::Linear).relative().ease(Ease::Linear);
  run(1);
  EXPECT_EQ(node.localPosition, (Vec3{2, 1, 0}));
  run(3);
  EXPECT_EQ(node.localPosition, (Vec3{2, 4, 0}));
}

}  // namespace
