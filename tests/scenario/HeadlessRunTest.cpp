/*
 * Starts the built executable through the shell and judges it from outside, by its exit code, its
 * two output streams and the files it writes. Every run goes through the fixture's helper, which
 * puts the streams into files in the scratch folder and reads them back. The tests cover exit
 * codes, the trace, repeatability, the fallback without a display, the informational options and
 * the recorded audio. Comparing two traces first needs the time of day cut from their log texts,
 * which a small text scanner here does and which has a test of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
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
    // Each argument is wrapped in single quotes for the shell, so spaces are fine but an argument
    // must not itself contain a single quote.
    for (const std::string& a : args) command += " '" + a + "'";
    command += " >'" + path("out.txt") + "' 2>'" + path("err.txt") + "' </dev/null";
    int status = std::system(command.c_str());
    // A run ended by a signal has no exit status and yields -1, which no test expects, so a crash
    // can't pass for an ordinary failure.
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
      {{"--screen", "1280"}, nullptr, 2, "--screen"},
      {{"--screen", "8x8"}, nullptr, 2, "--screen"},
      {{"--dpi", "-3"}, nullptr, 2, "--dpi"},
      {{"--screen", "720x1560", "--dpi", "440", "--frames", "2"}, nullptr, 0, ""},
      {{}, "down\nwait soon\n", 2, "input.txt:2: wait:"},
      {{"--seconds", "5"}, "until count >= 1 within 0.5\n", 3, "input.txt:1: until count >= 1 within 0.5: gave up"},
      {{"--seconds", "3"}, "up\nuntil state game_igaguri stay\n", 0, ""},
      {{"--seconds", "1"}, "until state nobody stay\n", 3, "input.txt:1: until state nobody stay: the run ended"},
  };
  // The table expects 0 for a run that ends normally, 2 for a bad option or script line, and 3 for
  // an `until` that gave up or was still waiting at the end. No case names a data folder, so they
  // all share the default one under the scratch folder.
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
  // The quit is stamped with frame 2 at 0.0333 s, which is two steps of 1/60 s.
  EXPECT_NE(r.out.find(R"({"f":2,"t":0.0333,"ev":"app","event":"quit"})"), std::string::npos) << r.out;
}

// Log lines of the game's channels start with the local time of day ("H:MM:SS "): drop it.
// (Plain scanning: std::regex trips GCC 12's uninitialized-use warning in sanitized builds.)
std::string withoutClock(const std::string& trace) {
  const std::string key = "\"text\":\"";
  std::string out;
  std::size_t at = 0;
  // Each pass copies everything up to and including the key, then moves `at` past the clock if one
  // follows. The text after it is copied by the next pass or by the final append.
  for (std::size_t found; (found = trace.find(key, at)) != std::string::npos;) {
    std::size_t p = found + key.size();
    out.append(trace, at, p - at);
    // Counts the digits at `from`, stopping at `max`, and gives 0 when there are fewer than `min`,
    // so 0 always means no match.
    auto digits = [&](std::size_t from, std::size_t min, std::size_t max) {
      std::size_t n = 0;
      while (from + n < trace.size() && n < max && std::isdigit(static_cast<unsigned char>(trace[from + n]))) ++n;
      return n >= min ? n : 0;
    };
    // For "9:05:03 [ A ] x" the hour gives n = 1, and each of the two passes then steps over a
    // colon and finds two digits. In "1:2 z" the single digit after the colon gives 0, which ends
    // the match.
    std::size_t q = p, n = digits(q, 1, 2);
    bool clock = n > 0;
    for (int part = 0; clock && part < 2; ++part) {
      q += n;
      clock = q < trace.size() && trace[q] == ':' && (n = digits(q + 1, 2, 2)) == 2;
      ++q;
    }
    q += n;
    // Only a full clock followed by a space is dropped, together with that space; otherwise
    // copying resumes at `p` and the text stays whole.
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
    // Each run gets a data folder of its own, so the second can't pick up what the first one
    // stored.
    RunResult r = run({"--headless", "--seconds", "2", "--seed", "9", "--input", input, "--data-dir", path(name),
                 "--trace", path(std::string(name) + ".jsonl")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return withoutClock(read(path(std::string(name) + ".jsonl")));
  };
  std::string first = trace("a");
  // Guards the comparison below: two traces that both lack the scripted input would also be equal.
  EXPECT_NE(first.find("\"ev\":\"input\""), std::string::npos);
  EXPECT_EQ(trace("b"), first);
}

TEST_F(HeadlessRunTest, WithoutADisplayItSaysSoInOneLineAndRunsHeadless) {
  RunResult r = run({"--frames", "1", "--data-dir", path("data")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("running headless\n"), std::string::npos) << r.err;
}
TEST_F(HeadlessRunTest, HelpAndVersionAnswerWithoutStartingTheGame) {
  RunResult help = run({"--help", "--data-dir", path("help-data")});
  EXPECT_EQ(help.exitCode, 0) << help.err;
  for (const char* line : {"--headless", "--data-dir DIR", "--seed N", "--dt SECONDS", "--frames N", "--seconds S",
                           "--trace FILE", "--input FILE", "--audio-out FILE.wav", "--screenshot T:FILE.png",
                           "--autoplay", "--screen WxH", "--dpi D", "--version", "until count >= N", "key NAME down|up", "Exit codes"})
    EXPECT_NE(help.out.find(line), std::string::npos) << line << "\n" << help.out;
  // The folder given to --help must not have been created, which shows that the game never got as
  // far as its data.
  EXPECT_FALSE(std::filesystem::exists(path("help-data"))) << "--help ran the game";

  RunResult version = run({"--version", "--headless"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out.rfind("crunchpup ", 0), 0u) << version.out;
  EXPECT_NE(version.out.find("(revision "), std::string::npos) << version.out;
}

// The WAV's data chunk: 16-bit stereo at the mixer's rate, as long as the run, and the first
// sound the trace names is heard when the trace says, after the silent loading and title.
TEST_F(HeadlessRunTest, AudioOutWritesTheMixOfTheWholeRunAsTheTraceTellsIt) {
  RunResult r = run({"--headless", "--seconds", "4", "--data-dir", path("data"), "--audio-out", path("mix.wav"), "--trace",
                     path("trace.jsonl"), "--input",
                     writeScript("until screen Title\ndown\nframes 3\nup\nuntil screen Ingame\ndown\nwait 1.5\nup\n")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string wav = read(path("mix.wav"));
  ASSERT_GT(wav.size(), 44u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 4), "WAVE");
  // Reads four bytes as a little-endian number. Going through uint8_t keeps bytes above 127 from
  // being sign-extended where char is signed.
  auto u32 = [&](std::size_t at) {
    return std::uint32_t(std::uint8_t(wav[at])) | std::uint32_t(std::uint8_t(wav[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(wav[at + 2])) << 16 | std::uint32_t(std::uint8_t(wav[at + 3])) << 24;
  };
  const std::uint32_t rate = u32(24);
  ASSERT_EQ(rate, 48000u);
  // After the 44-byte header each stereo frame takes 4 bytes, so 4 s at 48000 Hz is 768000 bytes;
  // the tolerance is 0.05 s of sound.
  EXPECT_NEAR(double(wav.size() - 44) / (rate * 4.0), 4.0, 0.05);

  const std::string trace = read(path("trace.jsonl"));
  const std::size_t sound = trace.find("\"ev\":\"sound\"");
  ASSERT_NE(sound, std::string::npos) << "no sound in the trace";
  // The time stands before the event name in a trace line, so the search runs backwards from the
  // first sound; the 4 skips the key itself. stod stops at the comma after the number.
  const std::size_t tAt = trace.rfind("\"t\":", sound) + 4;
  const double heardAt = std::stod(trace.substr(tAt, 10));
  // Gives the peak absolute sample of both channels between two times in seconds. The start is a
  // whole number of 4-byte frames after the header, so the 2-byte steps stay aligned: 1 s begins
  // at byte 192044.
  auto loudest = [&](double from, double to) {
    int peak = 0;
    for (std::size_t i = 44 + 4 * std::size_t(from * rate); i + 1 < wav.size() && i < 44 + 4 * std::size_t(to * rate); i += 2)
      peak = std::max(peak, std::abs(int(std::int16_t(std::uint16_t(std::uint8_t(wav[i])) | std::uint16_t(std::uint8_t(wav[i + 1])) << 8))));
    return peak;
  };
  EXPECT_EQ(loudest(0, heardAt - 0.05), 0) << "sound before the first traced one at " << heardAt;
  EXPECT_GT(loudest(heardAt, heardAt + 0.3), 300) << "nothing heard at " << heardAt;

  // An output file that can't be created ends the run with 1, apart from the 2 given for a
  // malformed option.
  RunResult bad = run({"--headless", "--frames", "2", "--audio-out", path("no/such/folder/mix.wav")});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.err.find("--audio-out"), std::string::npos) << bad.err;
}
}  // namespace
