#pragma once
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/host/headless/ScratchFolderTest.h"

// Runs of the real executable with a data folder, an input script and a trace in the test's
// scratch folder, and what the trace says about them.
class GameRunTest : public headless_test::ScratchFolderTest {
 protected:
  // The exit code; the script is written next to the trace.
  int run(const std::string& script, const std::string& trace, const std::vector<std::string>& extra = {}) const {
    std::string command = "'" + std::string(CRUNCHPUP_EXE) + "' --headless --data-dir '" + path("data") +
                          "' --seconds 600 --trace '" + path(trace) + "' --input '" + writeScript(script, trace + ".in") + "'";
    for (const std::string& a : extra) command += " '" + a + "'";
    command += " >'" + path("out.txt") + "' 2>'" + path("err.txt") + "' </dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string errors() const { return read(path("err.txt")); }

  // A data folder `name` holding only a fresh session stored at `count` (no roster, no flowers),
  // so a run resumes just below what it is about to watch; returns the folder.
  std::string dataWithSessionAt(const std::string& name, std::int64_t count) const {
    const std::string data = path(name);
    std::filesystem::create_directories(data);
    std::ofstream(data + "/prefs.json")
        << nlohmann::json{{"GameSession", R"({"characters":[],"currentScore":)" + std::to_string(count) +
                                              R"(,"currentTime":100,"gameScene":0,"otterState":0,"NumFlowers":0,)"
                                              R"("TotalBuddhaAppearances":0,"TotalFlowerCount":0})"}}
               .dump();
    return data;
  }

  // Empties the data folder "data" and stores in it only the session record `session`.
  void storeSession(const nlohmann::json& session) const {
    std::filesystem::remove_all(path("data"));
    std::filesystem::create_directories(path("data"));
    std::ofstream(path("data/prefs.json")) << nlohmann::json{{"GameSession", session.dump()}}.dump();
  }
  // A session stopped in its ending at `gameScene` (1 the end film, 2 its score part), after a
  // count of 1234 in 300.5 s, the otter pulled out.
  static nlohmann::json endingSession(int gameScene) {
    return {{"characters", nlohmann::json::array()}, {"currentScore", 1234}, {"currentTime", 300.5},
            {"gameScene", gameScene}, {"otterState", 1}};
  }

  // The shapes a layout must hold on, as the host's options make them.
  struct ScreenShape {
    const char* name;
    std::vector<std::string> args;
  };
  static const std::vector<ScreenShape>& screenShapes() {
    static const std::vector<ScreenShape> shapes = {
        {"desktop", {}},
        {"wide window", {"--screen", "2400x800"}},
        {"phone upright", {"--screen", "1080x2340", "--dpi", "440", "-platform", "Android"}},
        {"phone sideways", {"--screen", "2340x1080", "--dpi", "440", "-platform", "Android"}},
    };
    return shapes;
  }

  std::vector<nlohmann::json> events(const std::string& trace, const std::string& name) const {
    std::vector<nlohmann::json> found;
    for (const std::string& line : lines(read(path(trace)))) {
      nlohmann::json event = nlohmann::json::parse(line);
      if (event.at("ev") == name) found.push_back(std::move(event));
    }
    return found;
  }
  // The screens the start-up scene's manager showed, in order.
  std::vector<std::string> screens(const std::string& trace) const {
    std::vector<std::string> shown;
    for (const nlohmann::json& e : events(trace, "screen"))
      if (e.at("manager") == "Screens") shown.push_back(e.at("screen"));
    return shown;
  }
  // A record as the game last stored it.
  nlohmann::json stored(const std::string& key) const {
    nlohmann::json prefs = nlohmann::json::parse(read(path("data/prefs.json")));
    return nlohmann::json::parse(prefs.at(key).get<std::string>());
  }
};
