/*
 * Feeds the host extreme numbers, odd files, control bytes, a trace that can't be written, signals
 * and a scene that throws, and checks that each ends in a defined exit code. The first tests call
 * the number and option parsers directly. The later ones run the host in-process, so a crash, a
 * hang or an escaped exception would take the test program with it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "engine/host/headless/HeadlessOptions.h"
#include "engine/host/headless/InputScript.h"
#include "engine/host/headless/TextNumbers.h"

using engine::HeadlessHost;
using engine::HeadlessOptions;
using Args = std::vector<std::string>;

namespace headless_test {
namespace {

// The limit is inclusive: 1e6 s at 1e-6 s per frame is 1e12 frames and passes, while a step of
// 0.9e-6 s needs about 1.1e12 and is refused. The quotient 1e306 fits no 64-bit integer, so the
// range has to be checked before any conversion.
TEST(TextNumbersTest, FramesCoveringRefusesCountsPastTheLongestRun) {
  EXPECT_EQ(engine::framesCovering(1, 1.0 / 60), 60);
  EXPECT_EQ(engine::framesCovering(0, 1.0 / 60), 0);
  EXPECT_EQ(engine::framesCovering(1e6, 1e-6), engine::kMaxRunFrames);
  EXPECT_EQ(engine::framesCovering(1e6, 0.9e-6), std::nullopt);
  EXPECT_EQ(engine::framesCovering(1e300, 1e-6), std::nullopt);
}

TEST(HeadlessOptionsTest, SeedTakesEveryUnsignedSixtyFourBitValue) {
  std::string error;
  // This is 2^64 - 1, which a signed 64-bit parse could not hold. The next test refuses the number
  // one higher.
  auto o = HeadlessOptions::parse({"--seed", "18446744073709551615"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->seed, UINT64_MAX);
}

TEST(HeadlessOptionsTest, LengthsAndFrameTimesOutsideTheirRangesAreRefused) {
  // At 0.00001 s per frame, 2e10 s would take 2e15 frames, and the pair is refused in either
  // order. Hexadecimal is refused as well, although the C library's own number parsing accepts it.
  const Args cases[] = {
      {"--seconds", "1e300"},
      {"--seconds", "2e10", "--dt", "0.00001"},
      {"--dt", "0.00001", "--seconds", "2e10"},
      {"--frames", "1000000000001"},
      {"--frames", "99999999999999999999"},
      {"--dt", "1e39"},
      {"--dt", "1e-300"},
      {"--dt", "3601"},
      {"--seconds", "0x10"},
      {"--seed", "18446744073709551616"},
  };
  for (const Args& args : cases) {
    std::string error;
    EXPECT_FALSE(HeadlessOptions::parse(args, error)) << ::testing::PrintToString(args);
    EXPECT_NE(error.find(args[0]), std::string::npos) << error;
  }
  std::string error;
  // 3600 s is still an allowed frame time where 3601 is not, and 36000 / 3600 gives 10 frames.
  auto o = HeadlessOptions::parse({"--dt", "3600", "--seconds", "36000"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->runFrames(), 10);
}

// The frames case is one past the limit of 1e12. The last run succeeds although its wait needs 1e9
// / 0.01 = 1e11 frames and only two are run: a wait left pending at the end is no timeout, unlike
// a pending until.
TEST_F(HostTest, ScriptLengthsPastTheLongestRunAreUsageErrors) {
  const char* scripts[] = {"wait 1e30\n", "until count >= 1 within 1e30\n", "frames 1000000000001\n",
                           "pointer 1e39 0\n"};
  for (const char* text : scripts) {
    EXPECT_EQ(run({"--input", writeScript(text)}), HeadlessHost::kUsage) << text;
    EXPECT_NE(errors.str().find("input.txt:1:"), std::string::npos) << errors.str();
  }
  // The same wait fits at a longer frame time.
  EXPECT_EQ(run({"--input", writeScript("wait 1e9\nquit\n"), "--dt", "0.01", "--frames", "2"}), HeadlessHost::kSuccess)
      << errors.str();
}

TEST_F(HostTest, ScriptsThatAreNotSmallRegularFilesAreRefused) {
  std::filesystem::create_directories(path("folder"));
  // Opening a fifo for reading normally blocks until a writer appears, and none ever does here, so
  // a host that simply opened it would hang the test.
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  // One byte over the limit, and all of it a single comment, so nothing but the size can be the
  // reason for the refusal.
  std::string big(engine::InputScript::kMaxBytes + 1, '#');
  const std::string huge = writeScript(big, "huge.txt");
  struct Case {
    std::string file;
    const char* problem;
  } cases[] = {
      {path("folder"), "not a regular file"},
      {path("fifo"), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {huge, "larger than"},
      {path("absent.txt"), "No such file"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run({"--input", c.file}), HeadlessHost::kUsage) << c.file;
    EXPECT_NE(errors.str().find(c.problem), std::string::npos) << errors.str();
  }
}

TEST_F(HostTest, MessagesShowTheControlBytesTheyQuoteEscaped) {
  // The escape byte arrives by four routes: an unknown step, a bad step value, a bad option value
  // and an unknown option. Each message quotes its input.
  const Args cases[] = {
      {"--input", writeScript("\x1b]0;owned\x07 now\n")},
      {"--input", writeScript("wait \x1b[2J\n")},
      {"--seed", "\x1b[31m"},
      {"--\x1b[31m"},
  };
  for (const Args& args : cases) {
    EXPECT_EQ(run(args), HeadlessHost::kUsage);
    EXPECT_EQ(errors.str().find('\x1b'), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find("\\x1B"), std::string::npos) << errors.str();
  }
}

TEST_F(HostTest, TraceThatCannotBeWrittenFailsTheRun) {
  // On Linux /dev/full opens normally and fails on writing, so checking only that the trace opened
  // would miss this.
  EXPECT_EQ(run({"--frames", "3", "--trace", "/dev/full"}), HeadlessHost::kFailure);
  EXPECT_NE(errors.str().find("cannot write the trace to /dev/full"), std::string::npos) << errors.str();
}

// Raises the signal from inside the game at a set frame, as a terminal or a supervisor would.
class SignalRaiser : public engine::Component {
  CP_COMPONENT(SignalRaiser)
  explicit SignalRaiser(int signal) : signal_(signal) {}
  void update() override {
    // raise() returns only after the handler has run, so the request is already there when frame 3
    // ends.
    if (world().time().frameCount == 3) std::raise(signal_);
  }

 private:
  int signal_;
};

// A signal ends the run as an ordinary quit would: the exit code is success, the quit event is
// traced at frame 3 of 100, and what the quit hook stored reaches the disk.
TEST_F(HostTest, InterruptedRunsEndWithTheSavedQuit) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    auto setup = [signal](engine::World& world) {
      world.scenes().registerScene("S", 0, [signal](engine::World& w, engine::Scene& scene) {
        w.createNode("raiser", nullptr, &scene).addComponent<SignalRaiser>(signal);
      });
      world.addQuitHook([&world] { world.service<engine::KeyValueStore>().set("quit", "saved"); });
    };
    // Each signal gets its own data folder, or the "saved" from the first run would satisfy the
    // check for the next.
    const std::string data = path("data" + std::to_string(signal));
    EXPECT_EQ(HeadlessHost(setup, errors).run({"--frames", "100", "--data-dir", data, "--trace", path("t.jsonl")}),
              HeadlessHost::kSuccess)
        << errors.str();
    const Lines trace = lines(read(path("t.jsonl")));
    EXPECT_EQ(eventsOf(trace, "app"), (Lines{R"({"f":3,"t":0.0500,"ev":"app","event":"quit"})"})) << signal;
    EXPECT_NE(read(data + "/prefs.json").find("saved"), std::string::npos) << signal;
  }
  // The handlers are the host's only while it runs.
  struct sigaction now {};
  // A null new action makes sigaction only report the current one, so the check itself changes
  // nothing.
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST_F(HostTest, SceneThatFailsToBuildEndsTheRunWithAFailure) {
  auto setup = [](engine::World& world) {
    world.scenes().registerScene("Broken", 0, [](engine::World&, engine::Scene&) {
      throw std::runtime_error("graph.json: entry \"states[0]\": out of range");
    });
  };
  EXPECT_EQ(HeadlessHost(setup, errors).run({"--frames", "5"}), HeadlessHost::kFailure);
  // The exception must not leave run(). Its text follows the name of the scene, so the message
  // still shows which entry was wrong.
  EXPECT_NE(errors.str().find("the game could not start: Building scene 'Broken' failed: graph.json"),
            std::string::npos)
      << errors.str();
}

}  // namespace
}  // namespace headless_test
