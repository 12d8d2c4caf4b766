/*
 * Pins down when and in what order the world calls component handlers, from waking to destruction,
 * and how node queries and world positions follow the tree. The usual pattern is to build nodes,
 * clear the log, change something, run a frame and compare the text the recorders wrote. Since
 * log.take empties the log, where it stands between the steps decides which calls a check covers.
 * Small helper components switch a target on or off from inside a handler, to test changes made in
 * the middle of a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Recorder.h"
#include "engine/core/Math.h"
#include "engine/core/PlatformLog.h"

using namespace testing_core;
using Calls = std::vector<std::string>;

namespace {
constexpr float kDt = 0.005f;  // short frames: no fixed step falls due in these tests

struct LifecycleTest : ::testing::Test {
  CallLog log;  // outlives the world, whose teardown still reports
  engine::World world;
  // Initialised from world, so it must stay declared below it.
  engine::Scene& scene = world.scenes().createScene("Test");
  engine::Node& node(const char* name, engine::Node* parent = nullptr) {
    return world.createNode(name, parent, &scene);
  }
};
}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
  // The node is already active, so both wake calls arrive inside addComponent; start waits for the
  // next frame.
  node("a").addComponent<Recorder>(log, "a");
  EXPECT_EQ(log.take(), (Calls{"a.awake", "a.onEnable"}));
  world.frame(kDt);
  EXPECT_EQ(log.take(), (Calls{"a.start", "a.update", "a.lateUpdate"}));
  world.frame(kDt);
  EXPECT_EQ(log.take(), (Calls{"a.update", "a.lateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInFrameOrderThenCreationOrder) {
  node("late").addComponent<RecorderAt<100>>(log, "late");
  node("b").addComponent<Recorder>(log, "b");
  node("first").addComponent<RecorderAt<-9999>>(log, "first");
  node("c").addComponent<Recorder>(log, "c");
  log.take();
  world.frame(kDt);
  // The orders are -9999, 0, 0 and 100; b and c tie at 0, so the one created first goes first.
  EXPECT_EQ(only(log.take(), ".update"), (Calls{"first.update", "b.update", "c.update", "late.update"}));
}

TEST_F(LifecycleTest, ComponentAddedToInactiveNodeWakesOnActivation) {
  auto& n = node("n");
  n.setActive(false);
  n.addComponent<Recorder>(log, "n");
  EXPECT_TRUE(log.take().empty());
  // A frame alone must not wake it; only the activation below does.
  world.frame(kDt);
  EXPECT_TRUE(log.take().empty());
  n.setActive(true);
  EXPECT_EQ(log.take(), (Calls{"n.awake", "n.onEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabled) {
  auto& n = node("n");
  n.setActive(false);
  // Disabled before its node comes up, so activation finds it switched off: it gets awake, but
  // neither onEnable nor, in the next frame, start.
  n.addComponent<Recorder>(log, "n").setEnabled(false);
  n.setActive(true);
  EXPECT_EQ(log.take(), (Calls{"n.awake"}));
  world.frame(kDt);
  EXPECT_TRUE(log.take().empty());
}

TEST_F(LifecycleTest, ActivationCascadesThroughSubtreeInFrameOrder) {
  auto& root = node("root");
  auto& child = node("child", &root);
  auto& grandchild = node("grandchild", &child);
  auto& hidden = node("hidden", &child);
  hidden.setActive(false);
  root.setActive(false);
  grandchild.addComponent<Recorder>(log, "g");
  child.addComponent<RecorderAt<-5>>(log, "c");
  hidden.addComponent<Recorder>(log, "h");
  root.addComponent<RecorderAt<5>>(log, "r");
  // The components were added as g, c, h, r, but their orders 0, -5 and 5 make the waking order c,
  // g, r. Each one gets awake and onEnable before the next one wakes.
  root.setActive(true);
  // Hidden stays inactive; the rest wake in frame order, synchronously.
  EXPECT_EQ(log.take(), (Calls{"c.awake", "c.onEnable", "g.awake", "g.onEnable", "r.awake", "r.onEnable"}));
  EXPECT_FALSE(hidden.activeInHierarchy());
  EXPECT_TRUE(grandchild.activeInHierarchy());
  // Root stays active, so r hears nothing; g is disabled although its own node was never switched
  // off.
  child.setActive(false);
  EXPECT_EQ(log.take(), (Calls{"c.onDisable", "g.onDisable"}));
  EXPECT_FALSE(grandchild.activeInHierarchy());
}

TEST_F(LifecycleTest, InactiveComponentsDoNotUpdateAndStartWaitsForActivation) {
  auto& n = node("n");
  n.addComponent<Recorder>(log, "n");
  n.setActive(false);
  log.take();
  world.frame(kDt);
  EXPECT_TRUE(log.take().empty());
  // Awake ran when the component was added and is not repeated. Start is still due, because no
  // frame ran while the node was active.
  n.setActive(true);
  world.frame(kDt);
  EXPECT_EQ(log.take(), (Calls{"n.onEnable", "n.start", "n.update", "n.lateUpdate"}));
}

namespace {
// Enables its target once, from inside its own update, then forgets it so that later frames run
// undisturbed.
class Enabler : public engine::Component {
  CP_COMPONENT(Enabler)
 public:
  engine::Component* target = nullptr;
  void update() override {
    if (target) target->setEnabled(true);
    target = nullptr;
  }
};
}  // namespace

TEST_F(LifecycleTest, ComponentEnabledDuringUpdateRunsItsFirstUpdateNextFrame) {
  auto& enabler = node("e").addComponent<Enabler>();
  auto& late = node("r").addComponent<Recorder>(log, "r");
  // Lets r start first, so that the missing update below can't be blamed on a start still pending.
  world.frame(kDt);
  late.setEnabled(false);
  log.take();
  enabler.target = &late;  // enabler runs first, re-enables r before r's turn
  world.frame(kDt);
  // Being alive by the time its turn comes is not enough: r has to wait for the next frame's
  // updates. Fixed steps behave differently, as the last test shows.
  EXPECT_EQ(only(log.take(), ".update"), Calls{});
  world.frame(kDt);
  EXPECT_EQ(only(log.take(), ".update"), Calls{"r.update"});
}

TEST_F(LifecycleTest, DestructionHappensAtEndOfFrame) {
  auto& parent = node("p");
  node("c", &parent).addComponent<Recorder>(log, "c");
  parent.addComponent<Recorder>(log, "p");
  world.frame(kDt);
  log.take();
  // The reference turns false once the node is gone, which shows the moment destruction takes
  // effect: not at the destroy call, but within the next frame.
  engine::Ref<engine::Node> ref(&parent);
  world.destroy(parent);
  EXPECT_TRUE(ref);
  world.frame(kDt);
  auto calls = log.take();
  // The doomed components still get a full update and lateUpdate. Both onDisable calls come before
  // the first onDestroy, so no component is destroyed while the other is still enabled.
  EXPECT_EQ(calls, (Calls{"c.update", "p.update", "c.lateUpdate", "p.lateUpdate", "c.onDisable", "p.onDisable",
                          "c.onDestroy", "p.onDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.find("c"), nullptr);
  world.frame(kDt);
  EXPECT_TRUE(log.take().empty());
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheNode) {
  auto& n = node("n");
  auto& r = n.addComponent<Recorder>(log, "r");
  // Another Order makes another class, so a query for Recorder can't return this one after r is
  // gone.
  auto& keep = n.addComponent<RecorderAt<1>>(log, "keep");
  world.frame(kDt);
  log.take();
  world.destroy(r);
  world.frame(kDt);
  // The frame that carries out the destruction still updates r; the removal shows only after it.
  EXPECT_EQ(only(log.take(), ".update"), (Calls{"r.update", "keep.update"}));
  EXPECT_EQ(n.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(n.getComponent<RecorderAt<1>>(), &keep);
  world.frame(kDt);
  EXPECT_EQ(only(log.take(), ".update"), Calls{"keep.update"});
}

TEST_F(LifecycleTest, ApplicationEventsReachEveryComponentAndQuitHooksRunAfter) {
  node("a").addComponent<RecorderAt<3>>(log, "a");
  auto& inactive = node("b");
  inactive.addComponent<Recorder>(log, "b");
  inactive.setActive(false);
  log.take();
  world.addQuitHook([&] { log.calls.push_back("hook"); });
  world.applicationFocus(false);
  world.applicationQuit();
  // Frame order puts b (0) before a (3), and b is reached although its node is inactive. The hook
  // comes after both quit handlers.
  EXPECT_EQ(log.take(), (Calls{"b.unfocus", "a.unfocus", "b.quit", "a.quit", "hook"}));
}

namespace {
// Counts before it throws, so the counter proves that a failed handler is called again in the next
// frame.
class Thrower : public engine::Component {
  CP_COMPONENT(Thrower)
 public:
  int updates = 0;
  void update() override {
    ++updates;
    throw std::runtime_error("boom");
  }
};
}  // namespace

TEST_F(LifecycleTest, ExceptionEndsOnlyThatHandlerAndIsLoggedWithClassAndNode) {
  std::vector<std::string> lines;
  // The sink writes into the local vector above, so the previous sink has to return before this
  // test ends.
  auto previous = engine::PlatformLog::setSink(
      [&](engine::LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
  auto& t = node("bomb").addComponent<Thrower>();
  node("after").addComponent<Recorder>(log, "after");
  world.frame(kDt);
  world.frame(kDt);
  // Restored ahead of the checks, because a failing ASSERT leaves the function at once and would
  // skip it.
  engine::PlatformLog::setSink(previous);
  EXPECT_EQ(t.updates, 2);
  // The recorder created after the thrower still gets its turn in both frames.
  EXPECT_EQ(only(log.take(), ".update"), (Calls{"after.update", "after.update"}));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Exception in Thrower.update on node \"bomb\": boom");
}

TEST_F(LifecycleTest, ComponentQueries) {
  auto& root = node("root");
  auto& a = node("a", &root);
  auto& b = node("b", &a);
  auto& r = b.addComponent<Recorder>(log, "r");
  EXPECT_EQ(root.getComponentInChildren<Recorder>(), &r);
  // The search upwards begins at the node itself, so b finds its own component; root has none and
  // nothing above it.
  EXPECT_EQ(b.getComponentInParent<Recorder>(), &r);
  EXPECT_EQ(root.getComponentInParent<Recorder>(), nullptr);
  // Switches b off through its parent. The searches then miss it unless they are passed true,
  // which includes inactive nodes.
  a.setActive(false);
  EXPECT_EQ(root.getComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root.getComponentInChildren<Recorder>(true), &r);
  EXPECT_EQ(world.findFirstObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(world.findFirstObjectOfType<Recorder>(true), &r);
  EXPECT_EQ(world.find("b"), nullptr);
  a.setActive(true);
  EXPECT_EQ(world.find("b"), &b);
}

TEST_F(LifecycleTest, WorldPositionFollowsParentTransform) {
  auto& parent = node("p");
  parent.localPosition = {2, 1, 0};
  parent.localEulerAngles = {0, 0, 90};
  parent.localScale = {2, 2, 1};
  auto& child = node("c", &parent);
  child.localPosition = {1, 0, 0};
  // Scale, turn, then move: (1, 0) doubles to (2, 0), a quarter turn makes it (0, 2), and adding
  // the parent's (2, 1) gives (2, 3).
  auto p = child.position();
  EXPECT_NEAR(p.x, 2.0f, 1e-5f);
  EXPECT_NEAR(p.y, 3.0f, 1e-5f);
  // Takes a world position, so the parent's transform has to be undone: merely storing a local (0,
  // 0) would read back as (2, 1).
  child.setPosition({0, 0, 0});
  auto back = child.position();
  EXPECT_NEAR(back.x, 0.0f, 1e-5f);
  EXPECT_NEAR(back.y, 0.0f, 1e-5f);
}

namespace {
// The counterpart of Enabler: switches its target off once from inside update.
class Disabler : public engine::Component {
  CP_COMPONENT(Disabler)
 public:
  engine::Component* target = nullptr;
  void update() override {
    if (target) target->setEnabled(false);
    target = nullptr;
  }
};
}  // namespace

// The frame's updates skip components that are not alive; which ones are alive changes from
// frame to frame and within a frame, and each change must be seen by the very next update.
TEST_F(LifecycleTest, UpdatesFollowComponentsComingAndGoing) {
  auto& disabler = node("d").addComponent<Disabler>();
  auto& a = node("a").addComponent<Recorder>(log, "a");
  auto& holder = node("h");
  holder.addComponent<Recorder>(log, "b");
  world.frame(kDt);
  log.take();

  disabler.target = &a;  // runs before a: a is gone for this frame already
  world.frame(kDt);
  EXPECT_EQ(only(log.take(), ".update"), Calls{"b.update"});

  // Node b sits on goes inactive while a is still disabled, so nobody is left to update.
  holder.setActive(false);
  world.frame(kDt);
  EXPECT_EQ(only(log.take(), ".update"), Calls{});

  // The two come back by different routes, one by its own switch and one through its node, and
  // both must update in the next frame.
  a.setEnabled(true);
  holder.setActive(true);
  world.frame(kDt);
  EXPECT_EQ(only(log.take(), ".update"), (Calls{"a.update", "b.update"}));

  a.setEnabled(false);
  a.setEnabled(true);  // off and on between frames: it still runs
  world.frame(kDt);
  EXPECT_EQ(only(log.take(), ".update"), (Calls{"a.update", "b.update"}));
}

// A component made while its node is inactive starts the frame its node comes up, even when
// nothing else has come alive for many frames.
TEST_F(LifecycleTest, WaitingComponentStartsAfterIdleFrames) {
  auto& n = node("n");
  n.setActive(false);
  n.addComponent<Recorder>(log, "n");
  for (int i = 0; i < 2; ++i) world.frame(kDt);
  EXPECT_TRUE(log.take().empty());
  n.setActive(true);
  world.frame(kDt);
  EXPECT_EQ(log.take(), (Calls{"n.awake", "n.onEnable", "n.start", "n.update", "n.lateUpdate"}));
}

// Positions deep in a tree of turned, scaled and raised nodes are the root-first product of
// their local transforms, to the bit.
TEST_F(LifecycleTest, DeepWorldPositionIsTheProductOfLocalTransforms) {
  engine::Node* parent = nullptr;
  engine::Node* leaf = nullptr;
  const float angles[] = {30, 0, -0.0f, 90, 12.5f};
  for (int i = 0; i < 5; ++i) {
    engine::Node& n = node("n", parent);
    n.localPosition = {1.5f * static_cast<float>(i), -0.25f, 0.1f * static_cast<float>(i + 1)};
    n.localEulerAngles = {0, 0, angles[i]};
    n.localScale = {1.25f, 0.75f, 1};
    parent = leaf = &n;
  }
  engine::Affine2 toWorld;
  float z = 0;
  std::vector<engine::Node*> chain;
  // Inserting at the front turns the walk from leaf to root into a root-first list. The leaf is
  // left out, because its position is the point the product is applied to.
  for (engine::Node* n = leaf->parent(); n; n = n->parent()) chain.insert(chain.begin(), n);
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const engine::Node& n = *chain[i];
    const float r = n.localEulerAngles.z * engine::kDegToRad;
    // The turned x axis times the x scale, the turned y axis times the y scale, then the
    // translation.
    const engine::Affine2 local{std::cos(r) * n.localScale.x, std::sin(r) * n.localScale.x,
                                -std::sin(r) * n.localScale.y, std::cos(r) * n.localScale.y, n.localPosition.x,
                                n.localPosition.y};
    // Float products round differently when grouped differently, and the checks below are exact.
    // So the product begins with the root's own matrix and takes the others in order.
    toWorld = i == 0 ? local : toWorld * local;
    // Heights simply add up; the parents' turns and scales don't touch them.
    z = i == 0 ? n.localPosition.z : z + n.localPosition.z;
  }
  const engine::Vec2 expected = toWorld.apply({leaf->localPosition.x, leaf->localPosition.y});
  const engine::Vec3 p = leaf->position();
  EXPECT_EQ(p.x, expected.x);
  EXPECT_EQ(p.y, expected.y);
  EXPECT_EQ(p.z, z + leaf->localPosition.z);
}

namespace {
// Enabler's counterpart for fixed steps: it acts from fixedUpdate instead of update.
class FixedStepEnabler : public engine::Component {
  CP_COMPONENT(FixedStepEnabler)
 public:
  engine::Component* target = nullptr;
  void fixedUpdate() override {
    if (target) target->setEnabled(true);
    target = nullptr;
  }
};
}  // namespace

// Enabled during a fixed step, a started component takes its turn in that same step.
TEST_F(LifecycleTest, ComponentEnabledDuringAFixedStepRunsInThatStep) {
  auto& enabler = node("e").addComponent<FixedStepEnabler>();
  auto& later = node("r").addComponent<Recorder>(log, "r");
  // Gives r its start before it is disabled, since the rule tested here is for a component that
  // has already started.
  world.frame(kDt);
  later.setEnabled(false);
  log.take();
  enabler.target = &later;
  // A frame as long as one fixed step makes a step fall due, which the short frames avoid.
  world.frame(world.time().fixedDeltaTime);
  EXPECT_EQ(only(log.take(), ".fixedUpdate"), Calls{"r.fixedUpdate"});
}
