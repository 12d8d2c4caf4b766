#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameRun.h"
#include "InProcessGame.h"
#include "engine/core/Node.h"

namespace {

// A dog left alone melts: its film covers the screen while the stage camera is off, and once
// the film has ended the camera is back, with its framing, on the melted dog.
class MeltFilmCameraScenarioTest : public GameRunTest {};

TEST_F(MeltFilmCameraScenarioTest, TheStageCameraIsOffWhileTheMeltFilmPlaysAndBackAfterIt) {
  struct Case {
    const char* idle;  // the melt film starts after 30 s without input and lasts 5 s
    bool filmShown;
    bool cameraShown;
  };
  const Case cases[] = {
      {"wait 25\n", false, true},
      {"wait 33\n", true, false},
      {"wait 38\n", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idle);
    std::filesystem::remove_all(path("data"));
    std::filesystem::create_directories(path("data"));
    const nlohmann::json session = {{"characters", nlohmann::json::array()}, {"currentScore", 30},
                                    {"currentTime", 100.5}, {"gameScene", 0}, {"otterState", 0}};
    std::ofstream(path("data/prefs.json")) << nlohmann::json{{"GameSession", session.dump()}}.dump();
    bool film = false, camera = false;
    const std::string script = std::string("until screen Ingame within 10\n") + c.idle + "quit\n";
    runGameInProcess({"--data-dir", path("data"), "--seconds", "60", "--input", writeScript(script)}, [&](engine::World& world) {
      // Only shown nodes are found by name.
      film = world.find("game_melt_movie") != nullptr;
      camera = world.find("Main Camera") != nullptr;
    });
    EXPECT_EQ(film, c.filmShown);
    EXPECT_EQ(camera, c.cameraShown);
  }
}

}  // namespace
