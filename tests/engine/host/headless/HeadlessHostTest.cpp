/*
 * Runs whole games through the headless host inside the test process and judges each by its exit
 * code, its error text and the trace file it wrote. Many tests drive the fixture's game with a
 * script from the scratch folder; those that need other behaviour hand HeadlessHost a setup
 * function of their own. Trace lines are compared as complete JSON text, so a change in field
 * order or in the number of decimals breaks them. Expected times are the frame number times the
 * default step of 1/60 s.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"

using engine::HeadlessHost;
using headless_test::HostTest;
using headless_test::eventsOf;
using Lines = headless_test::Lines;

TEST_F(HostTest, ScriptDrivesTheWorldAndTheTraceRecordsIt) {
  // The down acts before frame 0 and the up two frames later, at 2/60 = 0.0333 s. The count is
  // already 1 by then, so the until passes at once and everything up to the wait also lands on
  // frame 2. The wait of 0.05 s takes 3 frames, which puts the quit at frame 5, or 0.0833 s. The
  // down after the quit must not act, so it appears in no expected line.
  std::string script = writeScript(
      "down\n"
      "frames 2\n"
      "up\n"
      "until count >= 1\n"
      "pointer 10 20.5\n"
      "key Escape down\n"
      "focus lost\n"
      "pause on\n"
      "wait 0.05\n"
      "quit\n"
      "down\n");
  ASSERT_EQ(run({"--input", script, "--trace", path("t.jsonl")}), HeadlessHost::kSuccess) << errors.str();
  // The button is held through frames 0 and 1 but counts once, because PressCounter looks for the
  // press and not for the held state.
  EXPECT_EQ(game.presses, 1);
  Lines trace = lines(read(path("t.jsonl")));
  // Steps act before the frame they precede; the host delivers quit at the end.
  EXPECT_EQ(eventsOf(trace, "input"), (Lines{
                                          R"({"f":0,"t":0.0000,"ev":"input","button":"down"})",
                                          R"({"f":2,"t":0.0333,"ev":"input","button":"up"})",
                                          R"({"f":2,"t":0.0333,"ev":"input","pointer":[10,20.5]})",
                                          R"({"f":2,"t":0.0333,"ev":"input","key":"Escape","state":"down"})",
                                      }));
  EXPECT_EQ(eventsOf(trace, "app"), (Lines{
                                        R"({"f":2,"t":0.0333,"ev":"app","event":"focus","value":false})",
                                        R"({"f":2,"t":0.0333,"ev":"app","event":"pause","value":true})",
                                        R"({"f":5,"t":0.0833,"ev":"app","event":"quit"})",
                                    }));
  // Dice logs its rolls to the same trace, so only the last log line is compared. It carries the
  // quit frame, which shows that components can still log while the quit is delivered.
  EXPECT_EQ(eventsOf(trace, "log").back(), R"({"f":5,"t":0.0833,"ev":"log","channel":"Test","level":"info","text":"quit seen"})");
}

TEST_F(HostTest, ButtonFollowsTheDeviceTheGameNames) {
  struct Case {
    engine::ButtonBinding binding;
    bool keyHeld, pointerHeld;
  } cases[] = {
      {{false, engine::KeyCode::Space}, true, false},
      {{true, engine::KeyCode::Space}, false, true},
  };
  // The script presses the button and never releases it, so whichever device the binding names is
  // still held when the run ends at frame 3. The other device must stay untouched.
  for (const Case& c : cases) {
    bool keyHeld = false, pointerHeld = false;
    auto setup = [&](engine::World& world) {
      world.service<engine::HeadlessProbes>().button = [&] { return c.binding; };
      world.scenes().registerScene("S", 0, [](engine::World&, engine::Scene&) {});
      // The input is read in a quit hook because the world belongs to the run and can't be asked
      // afterwards. The two flags outlive the host, which is a temporary below.
      world.addQuitHook([&] {
        keyHeld = world.input().key(engine::KeyCode::Space);
        pointerHeld = world.input().pointerButton();
      });
    };
    ASSERT_EQ(HeadlessHost(setup, errors).run({"--input", writeScript("down\nframes 1\n"), "--frames", "3"}), 0);
    EXPECT_EQ(keyHeld, c.keyHeld);
    EXPECT_EQ(pointerHeld, c.pointerHeld);
  }
}

TEST_F(HostTest, UntilThatNeverComesTrueTimesOutNamingItsLine) {
  std::string script = writeScript("# never pressed\nuntil count >= 1 within 0.5\nquit\n");
  EXPECT_EQ(run({"--input", script, "--seconds", "5", "--trace", path("t.jsonl")}), HeadlessHost::kTimedOut);
  EXPECT_NE(errors.str().find(script + ":2: until count >= 1 within 0.5: gave up after 0.5 s"), std::string::npos)
      << errors.str();
  // It gave up after 30 frames of 1/60 s, and the run still ended with a quit.
  EXPECT_EQ(eventsOf(lines(read(path("t.jsonl"))), "app"), (Lines{R"({"f":30,"t":0.5000,"ev":"app","event":"quit"})"}));
}

TEST_F(HostTest, UntilStillWaitingWhenTheRunEndsCountsAsTimedOut) {
  std::string script = writeScript("until count >= 1\n");
  // Ten frames end the run while the step is still pending. That must not pass as success, or a
  // run that is too short would hide a condition that was never met.
  EXPECT_EQ(run({"--input", script, "--frames", "10"}), HeadlessHost::kTimedOut);
  EXPECT_NE(errors.str().find(script + ":1:"), std::string::npos) << errors.str();
}

// These scripts parse, so the result is kFailure and not kUsage. The test game can provide the
// button and count probes, which are switched off here, but it never sets one for states or
// screens.
TEST_F(HostTest, StepsWithoutTheGamesProbeFailWithAClearMessage) {
  game.countProbe = false;
  game.buttonProbe = false;
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"until count >= 3\n", ":1: until count >= 3: the game has no count yet"},
      {"until state dog stay\n", ":1: until state dog stay: the game has no animation states yet"},
      {"wait 0.1\nuntil screen Title within 5\n", ":2: until screen Title within 5: the game has no screens yet"},
      {"down\n", ":1: down: the game has not said which device is its button"},
  };
  for (const Case& c : cases) {
    std::string script = writeScript(c.script);
    EXPECT_EQ(run({"--input", script}), HeadlessHost::kFailure) << c.script;
    // run() empties the error stream first, so a message from an earlier case can't satisfy this
    // one.
    EXPECT_NE(errors.str().find(script + c.message), std::string::npos) << errors.str();
  }
}

TEST_F(HostTest, ScriptSyntaxErrorOrMissingScriptIsAUsageError) {
  std::string script = writeScript("down\nwait forever\n");
  EXPECT_EQ(run({"--input", script}), HeadlessHost::kUsage);
  EXPECT_NE(errors.str().find(script + ":2: wait:"), std::string::npos) << errors.str();
  EXPECT_EQ(run({"--input", path("absent.txt")}), HeadlessHost::kUsage);
  EXPECT_NE(errors.str().find("absent.txt"), std::string::npos) << errors.str();
}

TEST_F(HostTest, GameQuitRequestEndsTheRunEarlyWithAQuitEvent) {
  game.quitAtFrame = 4;
  ASSERT_EQ(run({"--trace", path("t.jsonl")}), HeadlessHost::kSuccess) << errors.str();
  // The component asks to quit during frame 4 and the event carries that same frame, 4/60 = 0.0667
  // s, long before the default run length.
  EXPECT_EQ(eventsOf(lines(read(path("t.jsonl"))), "app"), (Lines{R"({"f":4,"t":0.0667,"ev":"app","event":"quit"})"}));
}

TEST_F(HostTest, SameSeedAndInputWriteTheSameTrace) {
  std::string script = writeScript("down\nwait 0.3\nup\npointer 5 5\nwait 0.2\ndown\n");
  auto traceFor = [&](const char* seed, const char* file) {
    EXPECT_EQ(run({"--seed", seed, "--seconds", "2", "--input", script, "--trace", path(file)}), 0) << errors.str();
    return read(path(file));
  };
  std::string first = traceFor("7", "a.jsonl");
  // Without a logged roll, two equal traces would say nothing about the random source.
  EXPECT_NE(first.find("roll "), std::string::npos);
  EXPECT_EQ(traceFor("7", "b.jsonl"), first);
  EXPECT_NE(traceFor("8", "c.jsonl"), first);
}

TEST_F(HostTest, LogGoesToStandardErrorWhenNoTraceIsOpen) {
  // The process's own stderr has to be captured, since the errors stream given to the host is a
  // separate object.
  testing::internal::CaptureStderr();
  int code = run({"--frames", "1"});
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0);
  EXPECT_NE(err.find("quit seen"), std::string::npos) << err;
}

TEST_F(HostTest, DataFolderKeepsWhatTheGameSavesOnQuit) {
  auto setup = [](engine::World& world) {
    world.scenes().registerScene("S", 0, [](engine::World&, engine::Scene&) {});
    world.addQuitHook([&world] {
      auto& store = world.service<engine::KeyValueStore>();
      // A missing key counts as 0, so the first run stores 1 and a second run that finds the saved
      // value stores 2.
      store.set("runs", std::to_string(std::stoi(store.get("runs").value_or("0")) + 1));
    });
  };
  auto storeEvents = [&](std::vector<std::string> args) {
    args.insert(args.end(), {"--frames", "1", "--trace", path("t.jsonl")});
    EXPECT_EQ(HeadlessHost(setup, errors).run(args), 0) << errors.str();
    return eventsOf(lines(read(path("t.jsonl"))), "store");
  };
  const Lines second{R"({"f":1,"t":0.0167,"ev":"store","key":"runs","text":"2"})"};
  storeEvents({"--data-dir", path("data")});
  EXPECT_EQ(storeEvents({"--data-dir", path("data")}), second);
  // Without a data folder nothing outlives the run.
  storeEvents({});
  // The call before this one would have left a 1 behind if saves were kept, and this run would
  // then write the 2 that second holds.
  EXPECT_NE(storeEvents({}), second);
}
