#include <gtest/gtest.h>

#include <cctype>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/host/headless/ScratchFolderTest.h"

// Runs of the real executable, as a tool or CI would make them.
namespace {
struct RunResult {
  int exitCode;
  std::string out, err;
};

class HeadlessRunTest : public headless_test::ScratchFolderTest {
 protected:
  RunResult run(const std::vector<std::string>& args) const {
    // The default data folder is the player's: point it into the scratch folder. No display,
    // so that a run without --headless falls back to headless wherever the tests run.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='" + path("xdg") +
                          "' '" + std::string(CRUNCHPUP_EXE) + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    command += " >'" + path("out.txt") + "' 2>'" + path("err.txt") + "' </dev/null";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(path("out.txt")), read(path("err.txt"))};
  }
};

TEST_F(HeadlessRunTest, ExitCodesSayHowTheRunEnded) {
  struct Case {
    std::vector<std::string> args;
    const char* script;  // null: no --input
    int exitCode;
    const char* inErrors;
  } cases[] = {
      {{"--frames", "3"}, nullptr, 0, ""},
      {{"--seconds", "60"}, "down\nframes 2\nup\nquit\n", 0, ""},
      {{"--bogus"}, nullptr, 2, "--bogus"},
      {{"--dt", "fast"}, nullptr, 2, "--dt"},
      {{}, "down\nwait soon\n", 2, "input.txt:2: wait:"},
      {{"--seconds", "5"}, "until count >= 1 within 0.5\n", 3, "input.txt:1: until count >= 1 within 0.5: gave up"},
      {{"--seconds", "3"}, "up\nuntil state game_igaguri stay\n", 0, ""},
      {{"--seconds", "1"}, "until state nobody stay\n", 3, "input.txt:1: until state nobody stay: the run ended"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--headless"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (c.script) args.insert(args.end(), {"--input", writeScript(c.script)});
    RunResult r = run(args);
    EXPECT_EQ(r.exitCode, c.exitCode) << ::testing::PrintToString(args) << "\n" << r.err;
    EXPECT_NE(r.err.find(c.inErrors), std::string::npos) << r.err;
  }
}

TEST_F(HeadlessRunTest, TraceToStandardOutputCarriesTheGamesLogAndTheQuit) {
  RunResult r = run({"--headless", "--frames", "2", "--trace", "-", "-platform", "Android"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find(R"("ev":"log","channel":"Game Platform","level":"info","text":")"), std::string::npos);
  EXPECT_NE(r.out.find(R"(Platform override found: \"-platform Android\"")"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(R"({"f":2,"t":0.0333,"ev":"app","event":"quit"})"), std::string::npos) << r.out;
}

// Log lines of the game's channels start with the local time of day ("H:MM:SS "): drop it.
// (Plain scanning: std::regex trips GCC 12's uninitialized-use warning in sanitized builds.)
std::string withoutClock(const std::string& trace) {
  const std::string key = "\"text\":\"";
  std::string out;
  std::size_t at = 0;
  for (std::size_t found; (found = trace.find(key, at)) != std::string::npos;) {
    std::size_t p = found + key.size();
    out.append(trace, at, p - at);
    auto digits = [&](std::size_t from, std::size_t min, std::size_t max) {
      std::size_t n = 0;
      while (from + n < trace.size() && n < max && std::isdigit(static_cast<unsigned char>(trace[from + n]))) ++n;
      return n >= min ? n : 0;
    };
    std::size_t q = p, n = digits(q, 1, 2);
    bool clock = n > 0;
    for (int part = 0; clock && part < 2; ++part) {
      q += n;
      clock = q < trace.size() && trace[q] == ':' && (n = digits(q + 1, 2, 2)) == 2;
      ++q;
    }
    q += n;
    at = clock && q < trace.size() && trace[q] == ' ' ? q + 1 : p;
  }
  return out.append(trace, at, std::string::npos);
}

TEST(WithoutClockTest, DropsOnlyATimeOfDayAtTheStartOfALogText) {
  EXPECT_EQ(withoutClock(R"({"text":"9:05:03 [ A ] x"},{"text":"14:07:09 y"},{"text":"1:2 z"})"),
            R"({"text":"[ A ] x"},{"text":"y"},{"text":"1:2 z"})");
}

TEST_F(HeadlessRunTest, SameSeedInputAndDataWriteTheSameTraceButForTheClockInLogLines) {
  std::string input = writeScript("down\nwait 0.5\nup\nfocus lost\nfocus gained\nwait 0.5\n");
  auto trace = [&](const char* name) {
    RunResult r = run({"--headless", "--seconds", "2", "--seed", "9", "--input", input, "--data-dir", path(name),
                 "--trace", path(std::string(name) + ".jsonl")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return withoutClock(read(path(std::string(name) + ".jsonl")));
  };
  std::string first = trace("a");
  EXPECT_NE(first.find("\"ev\":\"input\""), std::string::npos);
  EXPECT_EQ(trace("b"), first);
}

TEST_F(HeadlessRunTest, WithoutADisplayItSaysSoInOneLineAndRunsHeadless) {
  RunResult r = run({"--frames", "1", "--data-dir", path("data")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("running headless\n"), std::string::npos) << r.err;
}
}  // namespace
