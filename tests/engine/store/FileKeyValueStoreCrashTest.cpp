#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/store/FileKeyValueStore.h"

namespace {

constexpr int kRounds = 200;
constexpr std::size_t kPadding = 16 * 1024;  // big enough that a write takes a while

// The value written for step `i`: its number and a padding derived from it, so that a value
// that is not exactly one of those written is recognised.
std::string valueFor(std::int64_t i) {
  std::string text = std::to_string(i) + ":";
  for (std::size_t k = 0; k < kPadding; ++k) text += static_cast<char>('a' + (static_cast<std::size_t>(i) + k) % 26);
  return text;
}

std::int64_t stepOf(const std::string& text) {
  std::int64_t i = std::stoll(text.substr(0, text.find(':')));
  return text == valueFor(i) ? i : -1;
}

// Runs in the child until it is killed: saves the steps after `from`, reporting each one
// through `report` once the store has returned from the write.
[[noreturn]] void writeSteps(const std::filesystem::path& dir, std::int64_t from, int report) {
  ::alarm(30);  // never outlive a parent that failed to kill us
  engine::FileKeyValueStore store(dir);
  for (std::int64_t i = from + 1;; ++i) {
    store.set("counter", valueFor(i));
    if (::write(report, &i, sizeof i) != sizeof i) ::_exit(1);
  }
}

}  // namespace

TEST(FileKeyValueStoreCrash, WriterKilledAtAnyMomentLeavesTheOldOrTheNewValue) {
  testing_store::TempDir dir;
  std::mt19937 random(20240501);
  std::int64_t stored = 0;  // the step the store holds
  for (int round = 0; round < kRounds; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      writeSteps(dir.path(), stored, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    // Kill at a random moment once the writer is in its loop, so that most kills land in the
    // middle of a write rather than before the first one.
    std::int64_t reported = stored, step = 0;
    if (::read(pipeFds[0], &step, sizeof step) == sizeof step) reported = step;
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";

    while (::read(pipeFds[0], &step, sizeof step) == sizeof step) reported = step;
    ::close(pipeFds[0]);

    testing_store::LogCapture log;
    engine::FileKeyValueStore store(dir.path());
    ASSERT_TRUE(log.warnings().empty()) << "round " << round << ": " << log.warnings()[0];
    std::optional<std::string> text = store.get("counter");
    ASSERT_TRUE(text) << "round " << round << ": the saved value is missing";
    // Either the last step the writer completed, or the one it was writing when killed.
    std::int64_t found = stepOf(*text);
    ASSERT_TRUE(found == reported || found == reported + 1)
        << "round " << round << ": found step " << found << ", last completed " << reported;
    stored = found;
  }
}
