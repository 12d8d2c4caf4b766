/*
 * Checks when state hooks are called and what they may do, by comparing the Recorder's lines after
 * a few frames. On a change the state being left is told first, then the one entered, and
 * per-frame updates come in the evaluations between. Each controller has its own hook instances,
 * found by class through getBehaviour. An exception from a hook is logged and the evaluation
 * continues, and what a hook requests is applied one evaluation later.
 */
#include "AnimTestSupport.h"

namespace animtest {
namespace {

using HookTest = AnimTest;

TEST_F(HookTest, HooksAreCalledOnEntryOnEveryChangeLeftFirstAndEachFrameWhenTheyAskForIt) {
  auto& c = make(kCycle);
  frame();
  EXPECT_EQ(lines(c), std::vector<std::string>{"enter idle"}) << "the entry state is entered at the first evaluation";
  frame();
  c.setTrigger("go");
  frame();
  frame();
  c.setTrigger("back");
  // The frame that leaves rise gives it no update, and neither did the one that entered it, so one
  // update is expected from three frames.
  frame();
  EXPECT_EQ(lines(c), (std::vector<std::string>{"enter idle", "exit idle", "enter rise", "update rise", "exit rise",
                                                "enter idle"}));
}

TEST_F(HookTest, APlayBeforeTheFirstEvaluationReplacesTheEntryState) {
  auto& c = make(kCycle);
  c.play("top");
  frame();
  EXPECT_EQ(lines(c), std::vector<std::string>{"enter top"});
}

TEST_F(HookTest, HooksReceiveTheStatesInformationAndLayerZero) {
  auto& c = make(kCycle);
  c.setFloat("speed", 0.5f);
  c.play("rise");
  frame();
  // The first frame entered rise and already moved it by 0.25 s x 0.5 to 0.125, without an update
  // call. This one brings it to 0.25 and makes the update that hands the hook these values.
  frame();
  auto* hook = c.getBehaviour<UpdatingHook>();
  ASSERT_NE(hook, nullptr);
  EXPECT_EQ(hook->last.name, "rise");
  EXPECT_FLOAT_EQ(hook->last.normalizedTime, 0.25f);
  EXPECT_FLOAT_EQ(hook->last.length, 1.0f);
  EXPECT_FLOAT_EQ(hook->last.speed, 0.5f);
  EXPECT_EQ(hook->layer, 0);
}

constexpr std::string_view kCounted = R"({
  "entry": "a",
  "parameters": [{"name": "t", "type": "trigger"}],
  "states": [
    {"name": "a", "length": 1, "hooks": ["RecordingHook"]},
    {"name": "b", "length": 1, "hooks": ["RecordingHook", "CountingHook"]},
    {"name": "c", "length": 1, "hooks": ["CountingHook"]}
  ],
  "transitions": [
    {"from": "a", "to": "b", "conditions": [{"param": "t", "is": "set"}]},
    {"from": "b", "to": "c", "conditions": [{"param": "t", "is": "set"}]},
    {"from": "c", "to": "b", "conditions": [{"param": "t", "is": "set"}]}
  ]
})";

TEST_F(HookTest, EachStateHasItsOwnHooksAndGetBehaviourFindsTheFirstAcrossStates) {
  auto& c = make(kCounted);
  auto& other = make(kCounted, "other");
  // One trigger serves all three transitions: the one that fires consumes it, so it has to be set
  // again before each frame.
  for (int i = 0; i < 3; ++i) {  // a -> b -> c -> b
    c.setTrigger("t");
    frame();
  }
  auto* first = c.getBehaviour<CountingHook>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->entered, 2) << "the hook of \"b\", not of \"c\"";
  EXPECT_EQ(c.getBehaviour<engine::StateHook>(), c.getBehaviour<RecordingHook>()) << "base classes match too";
  EXPECT_EQ(c.getBehaviour<UpdatingHook>(), nullptr);
  EXPECT_EQ(other.getBehaviour<CountingHook>()->entered, 0) << "controllers sharing a graph share no hooks";
}

TEST_F(HookTest, AThrowingHookIsLoggedAndTheEvaluationGoesOn) {
  LogCapture log;
  auto& c = make(R"({
    "entry": "a",
    "states": [{"name": "a", "length": 1, "hooks": ["ThrowingHook", "RecordingHook"],
                "events": [{"time": 0, "call": "mark"}]}]
  })");
  frame();
  // Hooks run before the events at the entry time, and the throw stops neither the next hook nor
  // the event.
  EXPECT_EQ(lines(c), (std::vector<std::string>{"enter a", "mark"}));
  EXPECT_EQ(log.count(engine::LogLevel::Error, "ThrowingHook.onStateEnter"), 1);
  EXPECT_EQ(log.count(engine::LogLevel::Error, "hook failed"), 1);
}

// Requests a hook makes while the controllers are evaluated wait for the next evaluation.
class ReplayingHook : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController& c, const engine::AnimationStateInfo&, int) override {
    c.play("rise");
    c.setTrigger("back");
  }
};

TEST_F(HookTest, RequestsFromHooksWaitForTheNextEvaluation) {
  // Hook classes must be registered before a graph that names them is loaded, because an unknown
  // name fails the load.
  engine::AnimationSystem::of(world).hooks().add<ReplayingHook>("ReplayingHook");
  auto& c = make(R"({
    "entry": "idle",
    "parameters": [{"name": "back", "type": "trigger"}],
    "states": [{"name": "idle", "length": 1, "hooks": ["ReplayingHook"]}, {"name": "rise", "length": 1},
               {"name": "down", "length": 1}],
    "transitions": [{"from": "rise", "to": "down", "conditions": [{"param": "back", "is": "set"}]}]
  })");
  frame();
  EXPECT_TRUE(c.isInState("idle"));
  // The play is applied first and puts the controller in rise; the trigger then finds the
  // transition from rise to down within the same evaluation.
  frame();
  EXPECT_TRUE(c.isInState("down")) << "the play, then the trigger, one evaluation later";
}

}  // namespace
}  // namespace animtest
