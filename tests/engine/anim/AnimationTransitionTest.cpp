/*
 * Checks when a controller changes state and what the change does to triggers, times and pending
 * requests. An evaluation advances the current state, then tries any-state transitions before the
 * state's own, and takes at most one whose exit time and conditions hold. Taking it consumes the
 * trigger it tested and puts the destination at its start time, where it sits until the next
 * evaluation. Requests made in update wait for the evaluation, which runs before lateUpdate.
 */
#include "AnimTestSupport.h"

namespace animtest {
namespace {

using TransitionTest = AnimTest;

TEST_F(TransitionTest, ATriggerIsConsumedByTheTransitionItFires) {
  auto& c = make(kCycle);
  c.setTrigger("go");
  frame();
  EXPECT_TRUE(c.isInState("rise"));
  EXPECT_FALSE(c.isTriggerSet("go"));
  c.setTrigger("back");
  frame();
  ASSERT_TRUE(c.isInState("idle"));
  // The trigger go led out of idle before; if it were still set, this frame would take idle to
  // rise a second time.
  frame();
  EXPECT_TRUE(c.isInState("idle")) << "a consumed trigger fired again";
}

TEST_F(TransitionTest, ATriggerStaysSetUntilATransitionUsesItOrItIsReset) {
  auto& c = make(kCycle);
  c.setTrigger("back");  // nothing leaves "idle" on "back"
  frame();
  frame();
  EXPECT_TRUE(c.isTriggerSet("back"));
  c.setTrigger("go");
  frame();
  ASSERT_TRUE(c.isInState("rise"));
  // The trigger back was waiting all along, but the evaluation that used go had already taken its
  // one transition, so it fires a frame later.
  frame();
  EXPECT_TRUE(c.isInState("idle")) << "the trigger set long before still counts";

  c.setTrigger("go");
  frame();
  c.setTrigger("back");
  c.resetTrigger("back");
  frame();
  EXPECT_TRUE(c.isInState("rise"));
}

// What an update() sees and what happens to requests made there.
class Probe : public engine::Component {
  CP_COMPONENT(Probe)
 public:
  enum class Request { Trigger, Play, Jump };
  explicit Probe(Request request) : request_(request) {}
  std::vector<std::string> seen;
  void update() override {
    auto* c = node().getComponent<engine::AnimationController>();
    seen.push_back(std::string(c->currentStateName()) + " " + std::to_string(c->normalizedTime()));
    // The request is made in the second update, when the controller has been evaluated once; the
    // other calls just record.
    if (++frames_ != 2) return;
    if (request_ == Request::Trigger) c->setTrigger("go");
    if (request_ == Request::Play) c->play("rise");
    if (request_ == Request::Jump) c->play("rise", 0, 0.5f);
    // Recorded again within the same update, so a request that acted at once would show as a
    // different state or time.
    seen.push_back(std::string(c->currentStateName()) + " " + std::to_string(c->normalizedTime()));
  }
  void lateUpdate() override {
    seen.push_back("late " + std::string(node().getComponent<engine::AnimationController>()->currentStateName()));
  }

 private:
  Request request_;
  int frames_ = 0;
};

TEST_F(TransitionTest, RequestsMadeInUpdateChangeNothingUntilTheControllersAreEvaluated) {
  for (auto request : {Probe::Request::Trigger, Probe::Request::Play, Probe::Request::Jump}) {
    SCOPED_TRACE(static_cast<int>(request));
    auto& c = make(kCycle);
    auto& probe = c.node().addComponent<Probe>(request);
    frame();
    frame();
    // Frame 1 gives the first two lines and frame 2 the rest: the time reads 0.250000 both before
    // and after the request, and rise appears in the late line.
    EXPECT_EQ(probe.seen,
              (std::vector<std::string>{"idle 0.000000", "late idle", "idle 0.250000", "idle 0.250000", "late rise"}));
    world.destroy(c.node());
    frame();
  }
}

// "a" (1 s) leads to "b" (2 s) on the trigger "t", with the transition's further `keys`.
std::string aToB(const char* keys) {
  // The keys are pasted behind a comma, so the argument must hold at least one complete JSON
  // member, such as "startTime": 0.5; an empty string would leave the comma dangling.
  return std::string(R"({
    "entry": "a",
    "parameters": [{"name": "t", "type": "trigger"}],
    "states": [{"name": "a", "length": 1}, {"name": "b", "length": 2}],
    "transitions": [{"from": "a", "to": "b", "conditions": [{"param": "t", "is": "set"}], )") +
         keys + "}]}";
}

TEST_F(TransitionTest, AnExitTimeTransitionFiresWhenTheStateReachesIt) {
  auto& c = make(kCycle);
  c.play("rise");
  frame();  // entered and advanced to 0.25
  frame();
  frame();
  EXPECT_TRUE(c.isInState("rise"));
  EXPECT_FLOAT_EQ(c.normalizedTime(), 0.75f);
  // This frame brings rise to 1.0 and meets its exit time; top starts at 0 and gets none of the
  // step.
  frame();
  EXPECT_TRUE(c.isInState("top"));
  EXPECT_FLOAT_EQ(c.normalizedTime(), 0.0f);
}

TEST_F(TransitionTest, ConditionsWaitForTheExitTime) {
  auto& c = make(aToB(R"("exitTime": 0.5)"));
  c.setTrigger("t");
  frame();
  EXPECT_TRUE(c.isInState("a"));
  // Held back by the exit time at 0.25, the transition must leave the trigger set, or it could not
  // fire at 0.5.
  EXPECT_TRUE(c.isTriggerSet("t"));
  frame();
  EXPECT_TRUE(c.isInState("b"));
  EXPECT_FALSE(c.isTriggerSet("t"));
}

struct ConditionCase {
  const char* name;
  // Pasted as it stands into the JSON array of conditions, so it may be several objects separated
  // by commas, as in kBoth.
  const char* condition;
  bool flag;
  float number;
  bool fires;
};

class ConditionTest : public AnimTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, FiresExactlyWhenTheConditionHolds) {
  const ConditionCase& k = GetParam();
  std::string json = R"({
    "entry": "a",
    "parameters": [{"name": "on", "type": "bool", "default": true}, {"name": "level", "type": "float"}],
    "states": [{"name": "a", "length": 1}, {"name": "b", "length": 1}],
    "transitions": [{"from": "a", "to": "b", "conditions": [)" +
                     std::string(k.condition) + "]}]}";
  auto& c = make(json);
  c.setBool("on", k.flag);
  c.setFloat("level", k.number);
  frame();
  EXPECT_EQ(c.isInState("b"), k.fires);
  EXPECT_EQ(c.getBool("on"), k.flag) << "a bool is not consumed";
}

constexpr const char* kTrue = R"({"param": "on", "is": "true"})";
constexpr const char* kFalse = R"({"param": "on", "is": "false"})";
constexpr const char* kGreater = R"({"param": "level", "is": "greater", "value": 0.5})";
constexpr const char* kLess = R"({"param": "level", "is": "less", "value": 0.5})";
constexpr const char* kBoth = R"({"param": "on", "is": "true"}, {"param": "level", "is": "greater", "value": 0.5})";

// Both comparisons are strict. The threshold cases pass 0.5f, which binary floating point holds
// exactly, so level equals the value and neither greater nor less fires.
INSTANTIATE_TEST_SUITE_P(Conditions, ConditionTest,
                         ::testing::Values(ConditionCase{"trueHolds", kTrue, true, 0, true},
                                           ConditionCase{"trueFails", kTrue, false, 0, false},
                                           ConditionCase{"falseHolds", kFalse, false, 0, true},
                                           ConditionCase{"falseFails", kFalse, true, 0, false},
                                           ConditionCase{"greaterHolds", kGreater, true, 0.6f, true},
                                           ConditionCase{"greaterAtThreshold", kGreater, true, 0.5f, false},
                                           ConditionCase{"lessHolds", kLess, true, 0.4f, true},
                                           ConditionCase{"lessAtThreshold", kLess, true, 0.5f, false},
                                           ConditionCase{"allMustHold", kBoth, false, 0.9f, false},
                                           ConditionCase{"allHold", kBoth, true, 0.9f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With on true by default, the chain a, b, c moves by itself, and the first any-state transition
// stays blocked even while t is set.
constexpr std::string_view kChain = R"({
  "entry": "a",
  "parameters": [{"name": "on", "type": "bool", "default": true}, {"name": "t", "type": "trigger"}],
  "states": [{"name": "a", "length": 1}, {"name": "b", "length": 1}, {"name": "c", "length": 1},
             {"name": "x", "length": 1}],
  "transitions": [
    {"from": "a", "to": "b", "conditions": [{"param": "on", "is": "true"}]},
    {"from": "b", "to": "c", "conditions": [{"param": "on", "is": "true"}]},
    {"from": "b", "to": "x", "conditions": [{"param": "t", "is": "set"}]},
    {"from": "*", "to": "x", "conditions": [{"param": "t", "is": "set"}, {"param": "on", "is": "false"}]},
    {"from": "*", "to": "c", "conditions": [{"param": "t", "is": "set"}]}
  ]
})";

TEST_F(TransitionTest, OneTransitionAtMostPerEvaluation) {
  auto& c = make(kChain);
  frame();
  EXPECT_TRUE(c.isInState("b"));
  EXPECT_FLOAT_EQ(c.normalizedTime(), 0.0f) << "the state entered by a transition starts there";
  frame();
  EXPECT_TRUE(c.isInState("c"));
}

TEST_F(TransitionTest, AnyStateTransitionsComeFirstButNeverReenterTheCurrentState) {
  auto& c = make(kChain);
  frame();
  ASSERT_TRUE(c.isInState("b"));
  c.setTrigger("t");  // "b" -> "c" (declared first) and "b" -> "x" would fire; "* -> c" wins
  frame();
  EXPECT_TRUE(c.isInState("c"));
  // Being in c would prove little, as b's own transition on the bool also leads there; the
  // consumed trigger shows that the any-state one was taken.
  EXPECT_FALSE(c.isTriggerSet("t"));

  c.setTrigger("t");
  frame();
  frame();
  EXPECT_TRUE(c.isInState("c"));
  EXPECT_FLOAT_EQ(c.normalizedTime(), 0.5f) << "\"* -> c\" must not restart c";
  EXPECT_TRUE(c.isTriggerSet("t"));
}

TEST_F(TransitionTest, TheDestinationStartsAtTheTransitionsStartTime) {
  auto& c = make(aToB(R"("startTime": 0.5)"));
  c.setTrigger("t");
  frame();
  EXPECT_TRUE(c.isInState("b"));
  EXPECT_FLOAT_EQ(c.normalizedTime(), 0.5f);
  // 0.25 s of a 2 s clip adds 0.125; the frame before added nothing to b, as it ended with
  // entering it.
  frame(0.5f / 2);  // b is 2 s long
  EXPECT_FLOAT_EQ(c.normalizedTime(), 0.625f);
}

}  // namespace
}  // namespace animtest
