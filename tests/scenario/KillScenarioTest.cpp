#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "GameRun.h"

namespace {

namespace fs = std::filesystem;

// The game killed at random moments while it saves often: whatever instant the kill hits,
// every store file is whole (the old or the new one, never a torn one), nothing is set aside
// as unreadable, and the next start resumes the session at the count that was stored.
// CRUNCHPUP_KILL_ROUNDS raises the number of kills for a longer hunt; CRUNCHPUP_KILL_SEED
// repeats a run's moments.
class KillScenarioTest : public GameRunTest {
 protected:
  // Starts the game on `script` and kills it after `delay`; true when the kill met a
  // running game (rather than one that had ended already).
  bool runAndKill(const std::string& script, std::chrono::microseconds delay) const {
    const std::string exe = CRUNCHPUP_EXE, data = path("data"), input = script;
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, 0), ::dup2(null, 1), ::dup2(null, 2);
      ::execl(exe.c_str(), exe.c_str(), "--headless", "--autoplay", "--seconds", "30", "--data-dir", data.c_str(),
              "--input", input.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::this_thread::sleep_for(delay);
    const bool alive = ::kill(pid, SIGKILL) == 0;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return alive && WIFSIGNALED(status);
  }

  // Every store file in the data folder reads whole; returns the stored session count.
  std::int64_t checkStoreFiles(const std::string& where) const {
    for (const auto& entry : fs::directory_iterator(path("data"))) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << where << ": set aside: " << name;
      if (name.ends_with(".tmp") || name.ends_with(".jsonl")) continue;  // staging and append-only files
      const nlohmann::json doc = nlohmann::json::parse(read(entry.path().string()), nullptr, false);
      EXPECT_TRUE(doc.is_object()) << where << ": " << name << " is torn: " << read(entry.path().string());
      if (name.starts_with("prefs.json") && doc.is_object())
        for (const auto& [key, text] : doc.items()) {
          EXPECT_TRUE(text.is_string()) << where << ": " << name << ": " << key;
          EXPECT_TRUE(nlohmann::json::accept(text.get<std::string>())) << where << ": " << name << ": " << key;
        }
    }
    if (!fs::exists(path("data/prefs.json"))) return 0;
    const nlohmann::json prefs = nlohmann::json::parse(read(path("data/prefs.json")), nullptr, false);
    if (!prefs.is_object() || !prefs.contains("GameSession")) return 0;
    return stored("GameSession").value("currentScore", std::int64_t{0});
  }
};

TEST_F(KillScenarioTest, EveryKillLeavesWholeFilesAndTheNextStartResumesTheStoredCount) {
  const char* roundsText = std::getenv("CRUNCHPUP_KILL_ROUNDS");
  const int rounds = roundsText ? std::atoi(roundsText) : 8;
  const char* seedText = std::getenv("CRUNCHPUP_KILL_SEED");
  const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : std::random_device{}();
  std::mt19937 random(seed);
  SCOPED_TRACE("CRUNCHPUP_KILL_SEED=" + std::to_string(seed));

  // Focus and pause events every few frames: each one saves what changed since the last.
  std::string saving = "wait 0.5\n";
  for (int i = 0; i < 400; ++i) saving += "frames 4\nfocus lost\nfocus gained\npause on\npause off\n";
  const std::string script = writeScript(saving, "saving.txt");

  // A kill may land before the game has made its folder.
  fs::create_directories(path("data"));
  int kills = 0;
  std::int64_t lastCount = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::string where = "round " + std::to_string(round);
    // A start takes about 0.1 s and 30 s of play about 1.5 s here; the kill lands anywhere.
    const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(20'000, 900'000)(random));
    kills += runAndKill(script, delay) ? 1 : 0;
    const std::int64_t count = checkStoreFiles(where);
    EXPECT_GE(count, lastCount) << where << ": a stored count went back";
    lastCount = count;

    // The next start: the session resumes at the stored count, and saves it again unchanged.
    const std::string resume = "until count >= " + std::to_string(count) + " within 0.5\nframes 2\nquit\n";
    ASSERT_EQ(run(resume, "resume.jsonl"), 0) << where << ": " << errors();
    EXPECT_EQ(checkStoreFiles(where + ", resumed"), count) << where;
    for (const nlohmann::json& log : events("resume.jsonl", "log"))
      EXPECT_NE(log.at("level"), "warning") << where << ": " << log.dump();
  }
  EXPECT_GT(kills, 0) << "no kill met a running game";
  EXPECT_GT(lastCount, 0) << "the game never stored a count";
}

}  // namespace
