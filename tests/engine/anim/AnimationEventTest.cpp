/*
 * Steps controllers through frames and checks which animation events reach the Recorder, in what
 * order and how often. The table cases enter a clip at a chosen time, then change its speed to
 * move the playhead forward, backward and round the loop; the rest cover transitions, arguments,
 * throwing receivers and events without a receiver. The expected lists hold the full record since
 * the start of the test, so an extra event fails as surely as a lost one.
 */
#include "AnimTestSupport.h"

namespace animtest {
namespace {

using EventTest = AnimTest;

// The events are declared in the order 1, 0, 0.5, so the expected lists show that firing follows
// the playhead and not the declaration.
std::string clipGraph(bool loop) {
  return std::string(R"({
    "entry": "idle",
    "parameters": [{"name": "speed", "type": "float", "default": 1}],
    "states": [
      {"name": "idle", "length": 1},
      {"name": "clip", "length": 1, "speedParameter": "speed", "loop": )") +
         (loop ? "true" : "false") + R"(,
       "events": [{"time": 1, "call": "e100"}, {"time": 0, "call": "e0"}, {"time": 0.5, "call": "e50"}]}
    ]
  })";
}

struct Move {
  float speed;
  int frames;
};

struct CrossingCase {
  const char* name;
  bool loop;
  float start;  // where "clip" is entered
  std::vector<Move> moves;
  std::vector<std::string> fired;
};

class CrossingTest : public AnimTest, public ::testing::WithParamInterface<CrossingCase> {};

// An event fires when a step lands on it or passes it, not when a step leaves it. In
// turningBackOnAnEvent the playhead goes 0.25, 0.5, 0.25, 0.5, so e50 fires on both arrivals and
// stays silent on the way back.
TEST_P(CrossingTest, EventsFireWhenThePlayheadReachesThem) {
  const CrossingCase& k = GetParam();
  auto& c = make(clipGraph(k.loop));
  frame();
  // At speed 0 the frame that applies the play enters the clip without moving it, so an event
  // exactly at the start time fires by itself before the moves begin.
  c.setFloat("speed", 0);
  c.play("clip", 0, k.start);
  frame();
  for (const Move& m : k.moves) {
    c.setFloat("speed", m.speed);
    for (int i = 0; i < m.frames; ++i) frame();
  }
  EXPECT_EQ(lines(c), k.fired);
}

// Frames are 0.25 s on a 1 s clip.
INSTANTIATE_TEST_SUITE_P(
    Crossing, CrossingTest,
    ::testing::Values(CrossingCase{"enteredAtAnEvent", false, 0, {}, {"e0"}},
                      CrossingCase{"standingStill", false, 0.5f, {{0, 4}}, {"e50"}},
                      CrossingCase{"forward", false, 0, {{1, 5}}, {"e0", "e50", "e100"}},
                      CrossingCase{"backward", false, 1, {{-1, 5}}, {"e100", "e50", "e0"}},
                      CrossingCase{"turningBackOnAnEvent", false, 0.25f, {{1, 1}, {-1, 1}, {1, 1}}, {"e50", "e50"}},
                      CrossingCase{"turningBackPastAnEvent", false, 0.25f, {{1, 2}, {-1, 2}}, {"e50", "e50"}},
                      CrossingCase{"pastTheEndOfAClip", false, 0.75f, {{1, 4}}, {"e100"}},
                      CrossingCase{"everyLoop", true, 0.25f, {{1, 8}}, {"e50", "e100", "e0", "e50", "e100", "e0"}},
                      CrossingCase{"loopBackward", true, 0.25f, {{-1, 4}}, {"e0", "e100", "e50"}},
                      CrossingCase{"aLoopInOneStep", true, 0.25f, {{4, 1}}, {"e50", "e100", "e0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventTest, ATransitionsDestinationFiresTheEventsAtItsStartTime) {
  auto& c = make(R"({
    "entry": "a",
    "parameters": [{"name": "t", "type": "trigger"}],
    "states": [{"name": "a", "length": 1, "events": [{"time": 0.25, "call": "e0"}]},
               {"name": "b", "length": 1, "events": [{"time": 0.5, "call": "e50"}, {"time": 0.75, "call": "e100"}]}],
    "transitions": [{"from": "a", "to": "b", "startTime": 0.5, "conditions": [{"param": "t", "is": "set"}]}]
  })");
  // The step brings a to 0.25 and fires its event before the trigger is used; b is then entered at
  // 0.5, and the event standing there fires in the same frame.
  c.setTrigger("t");
  frame();
  EXPECT_EQ(lines(c), (std::vector<std::string>{"e0", "e50"})) << "a's events up to the transition, then b's start";
  frame();
  EXPECT_EQ(lines(c), (std::vector<std::string>{"e0", "e50", "e100"}));
}

TEST_F(EventTest, EventsCarryTheirArgumentToEveryComponentOnTheNodeThatNamesTheOperation) {
  auto& c = make(R"({
    "entry": "a",
    "states": [{"name": "a", "length": 1, "events": [
      {"time": 0, "call": "markFloat", "float": 0.5},
      {"time": 0, "call": "markInt", "int": 7},
      {"time": 0, "call": "markString", "string": "woof"},
      {"time": 0, "call": "mark"}]}]
  })");
  auto& disabled = c.node().addComponent<Recorder>();
  // Being disabled does not keep a component from receiving events: both recorders must hold the
  // same four lines, in declared order since the times are equal.
  disabled.setEnabled(false);
  frame();
  const std::vector<std::string> expected{"float 0.500000", "int 7", "string woof", "mark"};
  EXPECT_EQ(lines(c), expected);
  EXPECT_EQ(disabled.lines, expected);
}

class Failing : public engine::Component {
  CP_COMPONENT(Failing)
 public:
  void mark() { throw std::runtime_error("event failed"); }
  CP_METHODS(Failing, CP_METHOD(Failing, mark))
};

TEST_F(EventTest, AThrowingReceiverIsLoggedAndTheOthersStillReceive) {
  LogCapture log;
  engine::Node& node = world.createNode("n", nullptr, &scene);
  node.addComponent<Failing>();
  auto& recorder = node.addComponent<Recorder>();
  node.addComponent<engine::AnimationController>(
      graph(R"({"entry": "a", "states": [{"name": "a", "length": 1, "events": [{"time": 0, "call": "mark"}]}]})"));
  frame();
  EXPECT_EQ(recorder.lines, std::vector<std::string>{"mark"});
  EXPECT_EQ(log.count(engine::LogLevel::Error, "Failing.mark"), 1);
  // A receiver that throws still counts as a receiver, so the warning for an unreceived event must
  // stay away.
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

TEST_F(EventTest, AnEventNobodyReceivesIsWarnedOnce) {
  LogCapture log;
  make(R"({"entry": "a", "states": [{"name": "a", "length": 1, "loop": true,
           "events": [{"time": 0.5, "call": "bark"}, {"time": 0.75, "call": "mark"}]}]})");
  // Twelve frames are three loops, so bark is reached at 0.5, 1.5 and 2.5 but warned about once.
  for (int i = 0; i < 12; ++i) frame();
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "\"bark\""), 1);
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace animtest
