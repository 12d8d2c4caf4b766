/*
 * Checks how JSON graphs become AnimationGraph objects and how a bad graph is reported. A sample
 * file is read back field by field through the graph's vectors, whose elements refer to one
 * another by index, and the library's sharing is checked by pointer identity. Failures must arrive
 * as an AnimationGraphError whose file, entry and message agree. The table feeds one broken graph
 * per case through the fixture's graph helper, while two further cases go through file paths.
 */
#include "AnimTestSupport.h"
#include "engine/anim/AnimationGraphError.h"

namespace animtest {
namespace {

using LoadTest = AnimTest;

// The path starts at the source directory, so the tests do not depend on the working directory;
// the trailing slash lets a file name be appended directly.
std::string graphsDir() { return std::string(CRUNCHPUP_SOURCE_DIR) + "/tests/engine/anim/graphs/"; }

TEST_F(LoadTest, AFileLoadsWithEveryPartOfTheFormat) {
  // Loading needs the hook registry because states name their hook classes, and a name that is not
  // registered makes the load fail, as the unknownHook case below shows.
  auto g = engine::AnimationGraph::fromFile(graphsDir() + "sample.json", engine::AnimationSystem::of(world).hooks());
  using G = engine::AnimationGraph;
  // The size checks are ASSERTs because the lines after them index into the same vectors; going on
  // after a failure would read past the end.
  ASSERT_EQ(g->states().size(), 2u);
  EXPECT_EQ(g->states()[static_cast<std::size_t>(g->entryState())].name, "stay");
  const G::State& stay = g->states()[0];
  EXPECT_FLOAT_EQ(stay.length, 1.5f);
  EXPECT_TRUE(stay.loop);
  ASSERT_EQ(stay.hooks.size(), 1u);
  EXPECT_EQ(stay.hooks[0].className, "CountingHook");
  ASSERT_EQ(stay.events.size(), 1u);
  EXPECT_EQ(stay.events[0].operation, "markInt");
  EXPECT_EQ(stay.events[0].argument.intValue, 3);
  const G::State& rise = g->states()[1];
  EXPECT_FLOAT_EQ(rise.speed, -1);
  // The state keeps the parameter's index, not its name, so it is compared with what
  // findParameter() returns.
  EXPECT_EQ(rise.speedParameter, g->findParameter("speed"));
  EXPECT_FALSE(rise.loop);
  EXPECT_FLOAT_EQ(g->parameters()[static_cast<std::size_t>(g->findParameter("speed"))].defaultNumber, 0.2f);
  EXPECT_TRUE(g->parameters()[static_cast<std::size_t>(g->findParameter("held"))].defaultFlag);

  ASSERT_EQ(g->transitions().size(), 3u);
  // Both lists hold indices into transitions(), not the transitions themselves: number 1 leaves
  // from any state and stands in the graph's own list, number 0 in the list of the state it
  // leaves.
  EXPECT_EQ(g->anyStateTransitions(), std::vector<int>{1});
  EXPECT_EQ(stay.transitions, std::vector<int>{0});
  const G::Transition& any = g->transitions()[1];
  EXPECT_EQ(any.from, G::kAnyState);
  EXPECT_FLOAT_EQ(any.startTime, 0.25f);
  ASSERT_EQ(any.conditions.size(), 1u);
  EXPECT_EQ(any.conditions[0].mode, G::ConditionMode::Less);
  EXPECT_FLOAT_EQ(any.conditions[0].threshold, -1);
  EXPECT_TRUE(g->transitions()[2].hasExitTime);
  EXPECT_FLOAT_EQ(g->transitions()[2].exitTime, 0.9f);
}

TEST_F(LoadTest, TheLibraryLoadsAFileOnceAndSharesIt) {
  auto& library = engine::AnimationSystem::of(world).graphs();
  auto a = library.load(graphsDir() + "sample.json");
  auto b = library.load(graphsDir() + "sample.json");
  // Equal pointers prove sharing; two separate parses of the same file would give equal contents
  // at different addresses.
  EXPECT_EQ(a.get(), b.get());
}

TEST_F(LoadTest, FileErrorsNameTheFile) {
  const auto& hooks = engine::AnimationSystem::of(world).hooks();
  for (const char* file : {"dangling.json", "missing.json"}) {
    const std::string path = graphsDir() + file;
    try {
      engine::AnimationGraph::fromFile(path, hooks);
      // ADD_FAILURE lets the loop go on to the second file, where FAIL would leave the test.
      ADD_FAILURE() << file << " loaded";
    } catch (const engine::AnimationGraphError& e) {
      EXPECT_EQ(e.file(), path);
      // rfind with start position 0 can match only at the very beginning, so this is a prefix
      // test: the message has to open with the path.
      EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
    }
  }
}

struct BadGraph {
  const char* name;
  const char* json;
  // Must equal entry() exactly, and is expected again inside the message between the file name and
  // the problem.
  const char* entry;    // the entry the message names
  // Searched for as a substring, so the rest of the wording may change without breaking the case.
  const char* problem;  // words of the problem
};

class BadGraphTest : public AnimTest, public ::testing::WithParamInterface<BadGraph> {};

TEST_P(BadGraphTest, LoadingFailsNamingTheFileAndTheEntry) {
  const BadGraph& k = GetParam();
  try {
    // The fixture's graph() takes the JSON text itself; the errors it raises carry the file name
    // test.json.
    graph(k.json);
    FAIL() << "loaded";
  } catch (const engine::AnimationGraphError& e) {
    EXPECT_EQ(e.file(), "test.json");
    EXPECT_EQ(e.entry(), k.entry);
    const std::string message = e.what();
    EXPECT_EQ(message.rfind(std::string("test.json: ") + k.entry + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(k.problem), std::string::npos) << message;
  }
}

// A macro rather than a constant, because the cases join it to neighbouring raw strings by literal
// concatenation, which works only between literals.
#define STATES_A_B R"("states": [{"name": "a", "length": 1}, {"name": "b", "length": 1}])"

// The entry narrows with the problem: text that cannot be parsed is blamed on file, an unknown
// top-level key on graph, and later problems on the part they concern, such as a state or
// transition. A state without a name is given by position, as states[0]. The number cases differ
// in the stage that rejects them: 1e400 overflows a double, so the parse itself fails, while 1e300
// fits a double but not a float, whose largest value is about 3.4e38. 4294967296 is 2 to the 32nd,
// one more than 32 bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadGraphTest,
    ::testing::Values(
        BadGraph{"malformed", R"({"entry": "a", "states": [)", "file", "not valid JSON"},
        BadGraph{"notAnObject", R"([1, 2])", "graph", "object"},
        BadGraph{"unknownKey", R"({"entry": "a", "state": []})", "graph", "unknown key \"state\""},
        BadGraph{"noStates", R"({"entry": "a", "states": []})", "graph", "no \"states\""},
        BadGraph{"missingEntry", R"({"states": [{"name": "a", "length": 1}]})", "entry", "missing \"entry\""},
        BadGraph{"entryNotAState", R"({"entry": "zz", )" STATES_A_B "}", "entry \"zz\"", "no such state"},
        BadGraph{"duplicatedState",
                 R"({"entry": "a", "states": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})", "state \"a\"",
                 "declared twice"},
        BadGraph{"stateWithoutLength", R"({"entry": "a", "states": [{"name": "a"}]})", "state \"a\"",
                 "missing \"length\""},
        BadGraph{"zeroLength", R"({"entry": "a", "states": [{"name": "a", "length": 0}]})", "state \"a\"", "above 0"},
        BadGraph{"namelessState", R"({"entry": "a", "states": [{"length": 1}]})", "states[0]", "missing \"name\""},
        BadGraph{"numberPastADouble", R"({"entry": "a", "states": [{"name": "a", "length": 1e400}]})", "file",
                 "not valid JSON"},
        BadGraph{"numberPastAFloat", R"({"entry": "a", "states": [{"name": "a", "length": 1e300}]})", "state \"a\"",
                 "out of range"},
        BadGraph{"eventIntPastThirtyTwoBits",
                 R"({"entry": "a", "states": [{"name": "a", "length": 1, "events": [{"time": 0, "call": "x",
                     "int": 4294967296}]}]})",
                 "state \"a\" events[0]", "32 bits"},
        BadGraph{"stringAsNumber", R"({"entry": "a", "states": [{"name": "a", "length": "1"}]})", "state \"a\"",
                 "must be a number"},
        BadGraph{"unknownHook", R"({"entry": "a", "states": [{"name": "a", "length": 1, "hooks": ["Nope"]}]})",
                 "state \"a\" hook \"Nope\"", "no hook class"},
        BadGraph{"eventOutsideTheClip",
                 R"({"entry": "a", "states": [{"name": "a", "length": 1, "events": [{"time": 1.5, "call": "x"}]}]})",
                 "state \"a\" events[0]", "[0, 1]"},
        BadGraph{"eventWithTwoArguments",
                 R"({"entry": "a", "states": [{"name": "a", "length": 1,
                     "events": [{"time": 0, "call": "x", "int": 1, "string": "s"}]}]})",
                 "state \"a\" events[0]", "one argument"},
        BadGraph{"speedParameterUndeclared",
                 R"({"entry": "a", "states": [{"name": "a", "length": 1, "speedParameter": "speed"}]})", "state \"a\"",
                 "undeclared parameter \"speed\""},
        BadGraph{
            "duplicatedParameter",
            R"({"entry": "a", "parameters": [{"name": "p", "type": "bool"}, {"name": "p", "type": "float"}], )" STATES_A_B
            "}",
            "parameter \"p\"", "declared twice"},
        BadGraph{"unknownParameterType",
                 R"({"entry": "a", "parameters": [{"name": "p", "type": "int"}], )" STATES_A_B "}", "parameter \"p\"",
                 "unknown type \"int\""},
        BadGraph{"transitionToAMissingState",
                 R"({"entry": "a", )" STATES_A_B R"(, "transitions": [{"from": "a", "to": "zz", "exitTime": 1}]})",
                 "transitions[0] \"a\" -> \"zz\"", "no state \"zz\""},
        BadGraph{"transitionFromAMissingState",
                 R"({"entry": "a", )" STATES_A_B R"(, "transitions": [{"from": "zz", "to": "a", "exitTime": 1}]})",
                 "transitions[0] \"zz\" -> \"a\"", "no state \"zz\""},
        BadGraph{"transitionThatAlwaysFires",
                 R"({"entry": "a", )" STATES_A_B R"(, "transitions": [{"from": "a", "to": "b"}]})",
                 "transitions[0] \"a\" -> \"b\"", "needs \"conditions\" or an \"exitTime\""},
        BadGraph{"conditionOnAnUndeclaredParameter",
                 R"({"entry": "a", )" STATES_A_B R"(, "transitions": [{"from": "a", "to": "b",
                     "conditions": [{"param": "ghost", "is": "set"}]}]})",
                 "transitions[0] \"a\" -> \"b\" condition on \"ghost\"", "undeclared parameter \"ghost\""},
        BadGraph{"conditionOfTheWrongType",
                 R"({"entry": "a", "parameters": [{"name": "p", "type": "bool"}], )" STATES_A_B R"(,
                     "transitions": [{"from": "a", "to": "b", "conditions": [{"param": "p", "is": "set"}]}]})",
                 "transitions[0] \"a\" -> \"b\" condition on \"p\"", "needs a trigger parameter"},
        BadGraph{"floatConditionWithoutValue",
                 R"({"entry": "a", "parameters": [{"name": "p", "type": "float"}], )" STATES_A_B R"(,
                     "transitions": [{"from": "a", "to": "b", "conditions": [{"param": "p", "is": "greater"}]}]})",
                 "transitions[0] \"a\" -> \"b\" condition on \"p\"", "missing \"value\""},
        BadGraph{"unknownTest", R"({"entry": "a", "parameters": [{"name": "p", "type": "float"}], )" STATES_A_B R"(,
                     "transitions": [{"from": "a", "to": "b", "conditions": [{"param": "p", "is": "equal", "value": 1}]}]})",
                 "transitions[0] \"a\" -> \"b\" condition on \"p\"", "unknown test \"equal\""},
        BadGraph{"stateNamedAny", R"({"entry": "*", "states": [{"name": "*", "length": 1}]})", "state \"*\"",
                 "any state"}),
    [](const auto& info) { return std::string(info.param.name); });

#undef STATES_A_B

}  // namespace
}  // namespace animtest
