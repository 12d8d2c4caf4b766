/*
 * Checks how a screenshot request is read from text and when a scheduled one is carried out.
 * Parsing either yields a time and a path or gives no request and fills in a problem text. The
 * schedule is driven by hand: each pass steps the world one sixtieth of a second, then calls
 * afterFrame, which writes what has come due.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "SceneTestKit.h"
#include "engine/scene/ScreenshotRequest.h"
#include "engine/scene/ScreenshotSchedule.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::ScreenshotRequest;

TEST(ScreenshotTest, ReadsTimeColonFile) {
  struct Case {
    const char* text;
    bool ok;
    double time;
    const char* path;
  } cases[] = {
      {"2.5:shot.png", true, 2.5, "shot.png"},
      {"0:out/first.png", true, 0, "out/first.png"},
      {"10:a:b.png", true, 10, "a:b.png"},  // the first colon ends the time
      {"1e1:x.png", true, 10, "x.png"},
      {"soon:shot.png", false, 0, ""},
      {"2s:shot.png", false, 0, ""},
      {" 2:shot.png", false, 0, ""},
      {"-1:shot.png", false, 0, ""},
      {"nan:shot.png", false, 0, ""},
      {"0x10:shot.png", false, 0, ""},
      {":shot.png", false, 0, ""},
      {"2:", false, 0, ""},
      {"shot.png", false, 0, ""},
  };
  for (const Case& c : cases) {
    std::string problem;
    const auto request = ScreenshotRequest::parse(c.text, problem);
    // Once this holds, a request that exists is one the table expects, so the time and path
    // compared below are real expectations.
    ASSERT_EQ(request.has_value(), c.ok) << c.text << ": " << problem;
    if (!request) {
      EXPECT_FALSE(problem.empty()) << c.text;
      continue;
    }
    EXPECT_DOUBLE_EQ(request->time, c.time) << c.text;
    EXPECT_EQ(request->path, c.path) << c.text;
  }
}

// Each picture is written at the frame nearest its time, showing that frame.
TEST(ScreenshotTest, WritesTheFrameAtItsTime) {
  const auto dir = std::filesystem::temp_directory_path() / ("scene_shots_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  scene_test::SceneWorld s(64, 36);
  engine::Camera& camera = s.camera();
  // Added out of time order on purpose: the 1.0 entry comes first yet is written last.
  engine::ScreenshotSchedule shots;
  shots.add({1.0, (dir / "one.png").string()});
  shots.add({0, (dir / "zero.png").string()});
  shots.add({0.5, (dir / "nope" / "half.png").string()});  // its folder does not exist
  std::string error;
  for (int frame = 1; frame <= 60; ++frame) {
    // The background tells the frames apart: red up to frame 59, green from frame 60 on.
    camera.backgroundColor = frame < 60 ? engine::render::Color::hex(0xFF0000) : engine::render::Color::hex(0x00FF00);
    s.world.frame(1.0f / 60);
    const bool ok = shots.afterFrame(s.world, error);
    // Frame 30 is 30/60 = 0.5 s, when the picture without a folder comes due. Only that call may
    // return false, so the failed request is not tried again on frame 31.
    EXPECT_EQ(ok, frame != 30) << frame;
    if (frame == 1) {
      EXPECT_TRUE(std::filesystem::exists(dir / "zero.png"));
    }
    if (frame == 59) {
      EXPECT_FALSE(std::filesystem::exists(dir / "one.png"));
    }
  }
  EXPECT_NE(error.find("half.png"), std::string::npos) << error;
  EXPECT_TRUE(shots.empty());
  const auto one = engine::render::test::readPng((dir / "one.png").string());
  ASSERT_TRUE(one.ok());
  EXPECT_EQ(one.width, 64);
  // Green proves the picture shows frame 60 (60/60 = 1.0 s); one frame earlier would be red.
  EXPECT_EQ(one.pixels[0], (engine::render::Rgba8{0, 255, 0, 255}));
  std::filesystem::remove_all(dir);
}

}  // namespace
