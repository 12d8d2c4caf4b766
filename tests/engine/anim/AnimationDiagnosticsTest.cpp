/*
 * Checks what the animation system tells a developer: state changes in the trace file and warnings
 * about names a graph lacks. Both kinds of test drive the kCycle graph in steps of 0.25 s, so
 * rise, of length 1, leads to top within a few frames.
 */
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AnimTestSupport.h"

namespace animtest {
namespace {

using DiagnosticsTest = AnimTest;

TEST_F(DiagnosticsTest, EveryChangeOfStateIsTraced) {
  const std::string path = ::testing::TempDir() + "anim_state_trace.jsonl";
  ASSERT_TRUE(world.trace().open(path));
  auto& c = make(kCycle, "dog");
  c.play("rise");  // replaces the entry state: observers saw "idle" until now
  frame();
  // Restarting halfway leaves 0.5 of the state's length, which the next two frames use up.
  c.play("rise", 0, 0.5f);  // a re-entry is no change of state
  frame();
  frame();             // reaches its end: "top"
  c.setTrigger("go");  // nothing leaves "top" on it
  frame();
  // Closed before reading, so that the events are written out to the file.
  world.trace().close();

  std::vector<std::string> changes;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::json::parse(line);
    // The trace may hold other kinds of event; only state changes are compared.
    if (event["ev"] != "state") continue;
    changes.push_back(event["node"].get<std::string>() + ": " + event["from"].get<std::string>() + " -> " +
                      event["to"].get<std::string>());
  }
  std::remove(path.c_str());
  EXPECT_EQ(changes, (std::vector<std::string>{"dog: idle -> rise", "dog: rise -> top"}));
}

TEST_F(DiagnosticsTest, MissingNamesAreWarnedOncePerNameAndChangeNothing) {
  LogCapture log;
  auto& c = make(kCycle, "dog");
  c.setTrigger("go");
  frame();
  ASSERT_TRUE(c.isInState("rise"));
  // Four frames of 0.25 s are exactly the length of rise, so its exit at time 1 must still come
  // while the bad calls go on.
  for (int i = 0; i < 4; ++i) {  // "rise" runs to its end meanwhile
    c.play("sit");
    c.play("sit", 0, 0.5f);
    c.play("lie");
    c.setTrigger("bark");
    c.setFloat("go", 1);  // a trigger, not a float
    EXPECT_FLOAT_EQ(c.getFloat("weight"), 0);
    // The state exists, so only the layer is at fault; a warning about "idle" would break the
    // total below.
    c.play("idle", 1, 0);
    EXPECT_FALSE(c.isInState("sit"));
    frame();
  }
  EXPECT_TRUE(c.isInState("top")) << "the missing names changed the state";
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "state \"sit\""), 1);
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "state \"lie\""), 1);
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "parameter \"bark\""), 1);
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "parameter \"go\""), 1);
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "parameter \"weight\""), 1);
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "layer \"1\""), 1);
  // Six names in four rounds: sit, lie, bark, go, weight and layer 1. The total also rules out
  // warnings the lines above do not look for.
  EXPECT_EQ(log.lines.size(), 6u);
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "node \"dog\" (test.json)"), 6);
}

// Both controllers use the same graph text and file name, so a record of past warnings kept per
// graph name would give 1 here instead of 2.
TEST_F(DiagnosticsTest, EachControllerWarnsForItself) {
  LogCapture log;
  auto& a = make(kCycle, "a");
  auto& b = make(kCycle, "b");
  a.play("sit");
  b.play("sit");
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "state \"sit\""), 2);
}

}  // namespace
}  // namespace animtest
