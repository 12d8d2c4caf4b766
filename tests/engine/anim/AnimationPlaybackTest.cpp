/*
 * Checks how a controller's playhead moves and what play, step, enabling, hiding and time scale do
 * to it. A play request waits for the next evaluation, which applies it, advances the state and
 * then looks at transitions, so a state entered by a play has already moved by one step when the
 * frame ends. normalizedTime keeps counting past 0 and 1, while displayTime is brought back into
 * the clip. The later tests cover controllers that are frozen, shown again, stepped by hand or
 * switched while others are being evaluated.
 */
#include "AnimTestSupport.h"

namespace animtest {
namespace {

using PlaybackTest = AnimTest;

// Of the three states only once names the speed parameter, so setting it leaves loop at its own
// pace of 0.25 per frame.
constexpr std::string_view kClips = R"({
  "entry": "loop",
  "parameters": [{"name": "speed", "type": "float", "default": 1}, {"name": "t", "type": "trigger"}],
  "states": [
    {"name": "loop", "length": 1, "loop": true},
    {"name": "once", "length": 2, "speed": 2, "speedParameter": "speed"},
    {"name": "other", "length": 1}
  ],
  "transitions": [{"from": "loop", "to": "other", "conditions": [{"param": "t", "is": "set"}]}]
})";

struct TimeCase {
  const char* name;
  const char* state;
  float speed;
  int frames;
  float time;     // unwrapped
  // A loop wraps, so 1.75 shows 0.75 and exactly 1 shows 0; a clip that plays once is clamped, so
  // 1.5 shows 1 and -0.5 shows 0.
  float display;  // what is drawn
};

class TimeTest : public AnimTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeTest, TimeIsUnclampedAndOnlyTheDisplayWraps) {
  const TimeCase& k = GetParam();
  auto& c = make(kClips);
  c.setFloat("speed", k.speed);
  c.play(k.state, 0, 0.5f);
  for (int i = 0; i < k.frames; ++i) frame();
  const engine::AnimationStateInfo info = c.currentStateInfo();
  EXPECT_EQ(info.name, k.state);
  EXPECT_FLOAT_EQ(info.normalizedTime, k.time);
  EXPECT_FLOAT_EQ(info.displayTime, k.display);
}

// "once": 2 s at speed 2 x "speed", so one 0.25 s frame moves it by 0.25 x "speed".
INSTANTIATE_TEST_SUITE_P(Time, TimeTest,
                         ::testing::Values(TimeCase{"forward", "once", 1, 1, 0.75f, 0.75f},
                                           TimeCase{"pastTheEnd", "once", 1, 4, 1.5f, 1},
                                           TimeCase{"speedParameterScales", "once", 0.5f, 2, 0.75f, 0.75f},
                                           TimeCase{"backwardBelowZero", "once", -1, 4, -0.5f, 0},
                                           TimeCase{"stopped", "once", 0, 3, 0.5f, 0.5f},
                                           TimeCase{"loopRunsOn", "loop", 1, 5, 1.75f, 0.75f},
                                           TimeCase{"loopAtItsEnd", "loop", 1, 2, 1.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaybackTest, ALoopPlayedBackwardWrapsItsDisplayBelowZero) {
  auto& c = make(R"({"entry": "s", "states": [{"name": "s", "length": 1, "loop": true, "speed": -1}]})");
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_FLOAT_EQ(c.normalizedTime(), -0.75f);
  // Wrapping takes the distance above the next lower whole number: -0.75 - (-1) = 0.25. A plain
  // remainder would keep the sign and give -0.75.
  EXPECT_FLOAT_EQ(c.currentStateInfo().displayTime, 0.25f);
}

struct PlayCase {
  const char* name;
  const char* state;
  bool jump;
  // Unused when jump is false: play with the state name alone takes no start time.
  float at;
  float time;  // after the evaluation that applies it
  std::vector<std::string> hooks;
};

class PlayTest : public AnimTest, public ::testing::WithParamInterface<PlayCase> {};

// The controller sits in "rise" at 0.5 when the play arrives.
TEST_P(PlayTest, PlayKeepsTheCurrentStateAndAJumpAlwaysReenters) {
  const PlayCase& k = GetParam();
  auto& c = make(kCycle);
  c.play("rise", 0, 0.25f);
  frame();
  // Drops the enter rise line of the setup, so the list holds just what the tested play causes.
  lines(c).clear();
  if (k.jump)
    c.play(k.state, 0, k.at);
  else
    c.play(k.state);
  frame();
  EXPECT_TRUE(c.isInState(k.state));
  EXPECT_FLOAT_EQ(c.normalizedTime(), k.time);
  EXPECT_EQ(lines(c), k.hooks);
}

// The frame adds 0.25 to wherever the play left the playhead: 0.5 becomes 0.75 if rise goes on, 0
// becomes 0.25 in a newly entered state, and a jump to 0.1 gives 0.35. A jump to the current state
// exits and enters it again, where a plain play leaves it running with an ordinary update.
INSTANTIATE_TEST_SUITE_P(
    Play, PlayTest,
    ::testing::Values(PlayCase{"currentGoesOn", "rise", false, 0, 0.75f, {"update rise"}},
                      PlayCase{"otherFromItsStart", "idle", false, 0, 0.25f, {"exit rise", "enter idle"}},
                      PlayCase{"jumpReentersCurrent", "rise", true, 0.1f, 0.35f, {"exit rise", "enter rise"}},
                      PlayCase{"jumpToOther", "idle", true, 0.5f, 0.75f, {"exit rise", "enter idle"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaybackTest, TheLastPlayOfTheFrameWins) {
  auto& c = make(kCycle);
  c.play("top");
  c.play("rise", 0, 0.5f);
  c.play("top", 0, 0.5f);
  // Had the earlier jump to rise at 0.5 left its start time behind, the frame would end at 0.75
  // instead of 0.25.
  c.play("rise");
  frame();
  EXPECT_TRUE(c.isInState("rise"));
  EXPECT_FLOAT_EQ(c.normalizedTime(), 0.25f);
}

TEST_F(PlaybackTest, AJumpAppliedAndAnExitTimeReachedInOneEvaluationCallEveryHookInOrder) {
  auto& c = make(kCycle);
  frame();
  // 0.9 + 0.25 = 1.15 carries rise past its exit time in the very evaluation that entered it. Its
  // hook still gets both the enter and the exit call, with no update between.
  c.play("rise", 0, 0.9f);
  frame();
  EXPECT_TRUE(c.isInState("top"));
  EXPECT_EQ(lines(c), (std::vector<std::string>{"enter idle", "exit idle", "enter rise", "exit rise", "enter top"}));
}

TEST_F(PlaybackTest, ADisabledControllerIsFrozenAndGoesOnWhereItStood) {
  engine::Node& node = world.createNode("n", nullptr, &scene);
  node.addComponent<Recorder>();
  auto& c = node.addComponent<engine::AnimationController>(graph(kCycle));
  frame();
  c.setEnabled(false);
  // A trigger set while disabled is kept: nothing consumes it until the controller is enabled, and
  // the first frame after that takes the transition.
  c.setTrigger("go");
  frame();
  frame();
  EXPECT_TRUE(c.isInState("idle"));
  EXPECT_FLOAT_EQ(c.normalizedTime(), 0.25f);
  EXPECT_EQ(lines(c), std::vector<std::string>{"enter idle"});

  c.setEnabled(true);
  frame();
  EXPECT_TRUE(c.isInState("rise"));
  EXPECT_EQ(lines(c), (std::vector<std::string>{"enter idle", "exit idle", "enter rise"}));
}

// A node that is hidden and shown again (a visitor's next appearance) starts its graph afresh:
// entry state at time 0, parameters at their defaults, entry hooks called again.
class HiddenTest : public AnimTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HiddenTest, AControllerWhoseNodeIsShownAgainStartsAfresh) {
  const bool hideParent = GetParam();
  engine::Node& parent = world.createNode("parent", nullptr, &scene);
  engine::Node& node = world.createNode("n", &parent);
  node.addComponent<Recorder>();
  auto& c = node.addComponent<engine::AnimationController>(graph(kCycle));
  frame();
  c.setTrigger("go");
  frame();
  ASSERT_TRUE(c.isInState("rise"));
  // Hiding the parent must act on the controller just as hiding its own node does, so both runs
  // share the same expectations.
  engine::Node& hidden = hideParent ? parent : node;
  hidden.setActive(false);
  frame();
  EXPECT_TRUE(c.isInState("rise"));  // frozen while hidden
  c.setTrigger("go");                // a request made while hidden is forgotten with the rest
  hidden.setActive(true);
  frame();
  EXPECT_TRUE(c.isInState("idle"));
  EXPECT_FLOAT_EQ(c.normalizedTime(), 0.25f);
  EXPECT_FALSE(c.isTriggerSet("go"));
  // There is no exit rise: the restart drops the old state without telling its hook.
  EXPECT_EQ(lines(c), (std::vector<std::string>{"enter idle", "exit idle", "enter rise", "enter idle"}));
}

INSTANTIATE_TEST_SUITE_P(NodeOrParent, HiddenTest, ::testing::Values(false, true));

TEST_F(PlaybackTest, AStepByHandIsAWholeEvaluationAndWorksWhileDisabled) {
  auto& c = make(kCycle);
  c.setEnabled(false);
  c.play("rise", 0, 0.5f);
  // The step does what a frame would: it applies the waiting play, which is why idle is not
  // entered, and then advances by 0.25.
  c.step(0.25f);
  EXPECT_TRUE(c.isInState("rise"));
  EXPECT_FLOAT_EQ(c.normalizedTime(), 0.75f);
  frame();
  EXPECT_FLOAT_EQ(c.normalizedTime(), 0.75f) << "the frame does not step a disabled controller";
  c.step(0.25f);
  EXPECT_TRUE(c.isInState("top"));
  EXPECT_EQ(lines(c), (std::vector<std::string>{"enter rise", "exit rise", "enter top"}));
}

TEST_F(PlaybackTest, TheFrameUsesScaledTime) {
  auto& c = make(kClips);
  world.time().timeScale = 0.5f;
  frame();
  EXPECT_FLOAT_EQ(c.normalizedTime(), 0.125f);
  world.time().timeScale = 0;
  c.setTrigger("t");
  frame();
  EXPECT_TRUE(c.isInState("other")) << "a paused world still takes transitions";
}

// Each entry hook says which controller went first; one node carries both controllers.
TEST_F(PlaybackTest, ControllersRunInCreationOrderEvenWhenReenabled) {
  engine::Node& node = world.createNode("n", nullptr, &scene);
  node.addComponent<Recorder>();
  const char* a = R"({"entry": "a", "states": [{"name": "a", "length": 1, "hooks": ["RecordingHook"]}]})";
  const char* b = R"({"entry": "b", "states": [{"name": "b", "length": 1, "hooks": ["RecordingHook"]}]})";
  auto& first = node.addComponent<engine::AnimationController>(graph(a));
  auto& second = node.addComponent<engine::AnimationController>(graph(b));
  first.setEnabled(false);
  // Switching off and on again must not move the first controller behind the second.
  first.setEnabled(true);
  frame();
  EXPECT_EQ(node.getComponent<Recorder>()->lines, (std::vector<std::string>{"enter a", "enter b"}));
  EXPECT_EQ(engine::AnimationSystem::of(world).controllerCount(), 2u);
  // Both controllers sit on this one node, so destroying it takes the count from 2 to 0.
  world.destroy(second.node());
  frame();
  EXPECT_EQ(engine::AnimationSystem::of(world).controllerCount(), 0u);
}

// Switches the controllers of the nodes "early" and "late" while the controllers are evaluated.
class SwitchingHook : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& c, const engine::AnimationStateInfo&, int) override {
    // Both nodes must exist before the hook runs, since the result of find is used directly; a
    // node without a controller is skipped.
    for (const char* name : {"early", "late"})
      if (auto* target = c.world().find(name)->getComponent<engine::AnimationController>())
        target->setEnabled(!target->enabled());
  }
};

TEST_F(PlaybackTest, ControllersSwitchedDuringTheEvaluationChangeFromTheNextFrameOn) {
  engine::AnimationSystem::of(world).hooks().add<SwitchingHook>("SwitchingHook");
  auto& early = make(kClips, "early");
  early.setEnabled(false);
  // Created between the two, so the controllers run as early, switcher, late. The hook acts on
  // entry alone, hence one switch in the first frame and none in the second. Switching off stops
  // late within that frame, while early, switched on after its turn, first moves in the next.
  make(R"({"entry": "a", "states": [{"name": "a", "length": 1, "hooks": ["SwitchingHook"]}]})", "switcher");
  auto& late = make(kClips, "late");
  frame();
  EXPECT_FLOAT_EQ(early.normalizedTime(), 0.0f) << "switched on after its turn";
  EXPECT_FLOAT_EQ(late.normalizedTime(), 0.0f) << "switched off before its turn";
  frame();
  EXPECT_FLOAT_EQ(early.normalizedTime(), 0.25f);
  EXPECT_FLOAT_EQ(late.normalizedTime(), 0.0f);
}

}  // namespace
}  // namespace animtest
