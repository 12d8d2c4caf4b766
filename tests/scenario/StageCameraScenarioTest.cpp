#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRun.h"
#include "InProcessGame.h"
#include "engine/core/Node.h"
#include "engine/scene/Camera.h"
#include "game/display/CameraSettings.h"
#include "game/display/SmoothCamera.h"

namespace {

// The stage camera as the player sees it at the end of a run: the wanted framing and what the
// camera shows.
struct Framing {
  bool found = false;
  float maxZoom = 0;
  engine::Vec2 offset{};
  bool overrideEnabled = false;
  float normalZoom = 0;
  float zoom = 0;  // the camera's own: its base size over its orthographic size
  engine::Vec2 position{};
};

// A phone held sideways (2.45 inches tall), 16:9 so the closer view loses most; and the
// desktop's window.
const std::vector<std::string> kPhone = {"--screen", "1920x1080", "--dpi", "440", "-platform", "Android"};
const std::vector<std::string> kDesktop = {"--screen", "1280x720"};

// Visitors that carry a modifier of the camera bend its framing while they are shown, on a
// phone's closer view; a large screen keeps the whole room. Each run resumes a session just
// before the visit, lets the built-in player play and stops at a moment of the visit.
class StageCameraScenarioTest : public GameRunTest {
 protected:
  Framing framingAt(const std::string& script, const nlohmann::json& roster, std::int64_t count,
                    const std::vector<std::string>& screen) const {
    std::filesystem::remove_all(path("data"));
    std::filesystem::create_directories(path("data"));
    const nlohmann::json session = {{"characters", roster}, {"currentScore", count}, {"currentTime", 100},
                                    {"gameScene", 0},       {"otterState", 0}};
    std::ofstream(path("data/prefs.json")) << nlohmann::json{{"GameSession", session.dump()}}.dump();
    std::vector<std::string> args = {"--autoplay", "--data-dir", path("data"), "--seconds", "300",
                                     "--input",    writeScript(script + "quit\n")};
    args.insert(args.end(), screen.begin(), screen.end());
    Framing f;
    runGameInProcess(args, [&f](engine::World& world) {
      engine::Node* cameraNode = world.find("Main Camera");
      if (!cameraNode || !CameraSettings::Instance || !SmoothCamera::Instance) return;
      f.found = true;
      f.maxZoom = CameraSettings::Instance->maxZoom;
      f.offset = CameraSettings::Instance->offset;
      f.overrideEnabled = CameraSettings::Instance->overrideEnabled;
      f.normalZoom = CameraSettings::Instance->normalState.zoom;
      f.zoom = SmoothCamera::Instance->baseOrthographicSize / cameraNode->getComponent<engine::Camera>()->orthographicSize;
      f.position = {cameraNode->localPosition.x, cameraNode->localPosition.y};
    });
    return f;
  }
};

// The elephant (in the roster) comes at 70. While it stands beside the dog a phone's camera
// comes no closer than 1.2, which shows it whole; once it has gone the camera is back at the
// count's framing. A large screen sees the whole room throughout.
TEST_F(StageCameraScenarioTest, TheElephantKeepsAPhonesCameraBackWhileItVisits) {
  const nlohmann::json roster = {3};
  const struct {
    const char* moment;
    const char* script;
    const std::vector<std::string>* screen;
    float maxZoom;
    bool zoomIsTheCounts;  // else the ceiling's
  } cases[] = {
      {"phone, elephant waiting", "until state game_elephant elephant_1_stay within 60\nwait 2\n", &kPhone, 1.2f, false},
      {"phone, elephant gone", "until state game_elephant elephant_2_exit within 60\nwait 6\n", &kPhone, 1000, true},
      {"desktop, elephant waiting", "until state game_elephant elephant_1_stay within 60\nwait 2\n", &kDesktop, 1.2f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    const Framing f = framingAt(c.script, roster, 69, *c.screen);
    ASSERT_TRUE(f.found);
    EXPECT_FLOAT_EQ(f.maxZoom, c.maxZoom);
    if (c.zoomIsTheCounts) {
      EXPECT_NEAR(f.zoom, f.normalZoom, 2e-3);
    } else {
      EXPECT_GT(f.normalZoom, 1.35f) << "early in a session a phone's framing is closer than the ceiling";
      EXPECT_NEAR(f.zoom, 1.2f, 2e-3);
    }
  }
}

// At 65 the sheep arrive at the left edge. While sheep A waits for sheep B to walk in, a phone's
// camera looks 1.5 to the left; once sheep B has arrived (sheep A leaves) it looks straight
// again. A large screen never moves.
TEST_F(StageCameraScenarioTest, ThePhonesCameraLooksLeftWhileTheSheepArrive) {
  const struct {
    const char* moment;
    const char* script;
    const std::vector<std::string>* screen;
    float x;
  } cases[] = {
      {"phone, arriving", "until count >= 65 within 60\nwait 2\n", &kPhone, -1.5f},
      {"phone, arrived", "until state game_hitsuji_addB_01 game_hitsuji_stay within 90\nwait 2\n", &kPhone, 0},
      {"desktop, arriving", "until count >= 65 within 60\nwait 2\n", &kDesktop, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    const Framing f = framingAt(c.script, nlohmann::json::array(), 64, *c.screen);
    ASSERT_TRUE(f.found);
    EXPECT_FLOAT_EQ(f.offset.x, c.x);
    EXPECT_FLOAT_EQ(f.offset.y, 0);
    EXPECT_NEAR(f.position.x, c.x, 5e-3);
    EXPECT_NEAR(f.position.y, 0, 1e-4);
  }
}

// The otter's close-up after the film at 200 is framed for the whole room and cuts in: a
// phone's camera is at zoom 1 a few frames after it shows, with no spring on the way, and back
// at the count's framing (1.2) just as fast once the close-up has been slapped away. The
// desktop's framing is the whole room throughout.
TEST_F(StageCameraScenarioTest, TheOttersCloseUpJumpsToTheWholeRoomAndBack) {
  // Slaps alternate from the left; the tenth, from the right, ends the close-up a frame later.
  std::string tenSlaps;
  for (int i = 0; i < 5; ++i)
    for (const char* side : {"L", "R"})
      tenSlaps += std::string("until state game_otter_closeup game_otter_closeup_slap_") + side + " within 60\n";
  const struct {
    const char* moment;
    std::string script;
    const std::vector<std::string>* screen;
    bool overridden;
    float zoom;
  } cases[] = {
      {"phone, close-up in", "until state game_otter_closeup game_otter_closeup_in within 90\nwait 0.05\n", &kPhone, true, 1},
      {"phone, close-up gone", tenSlaps + "wait 0.1\n", &kPhone, false, 1.2f},
      {"desktop, close-up in", "until state game_otter_closeup game_otter_closeup_in within 90\nwait 0.05\n", &kDesktop, true, 1},
      {"desktop, close-up gone", tenSlaps + "wait 0.1\n", &kDesktop, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    const Framing f = framingAt(c.script, nlohmann::json::array(), 199, *c.screen);
    ASSERT_TRUE(f.found);
    EXPECT_EQ(f.overrideEnabled, c.overridden);
    EXPECT_NEAR(f.zoom, c.zoom, 1e-4);
    EXPECT_NEAR(f.position.x, 0, 1e-4);
    EXPECT_NEAR(f.position.y, 0, 1e-4);
  }
}

}  // namespace
