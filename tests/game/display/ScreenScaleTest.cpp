/*
 * Sets a screen's height and density in a small world, runs one or two frames and reads back what
 * the display components wrote to the canvas or the screen. Each case gets a fresh world, so no
 * scale or full-screen request carries over from the case before. The components act on creation
 * or on a frame, so a test puts its inputs in place before the frame that has to see them.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "game/display/ResolutionManager.h"
#include "game/display/ScreenManager.h"
#include "game/display/UICanvasMinimumWidth.h"
#include "game/display/UICanvasScaleOutputMultiplierFromScreenSize.h"
#include "game/records/RecordWorld.h"

namespace {

struct ScreenWorld : testing_records::RecordWorld {
  // The height and density are set before the ScreenManager exists. A test that needs a width sets
  // it afterwards, before its first frame.
  ScreenWorld(int height, float dpi) {
    engine::ui::screenOf(world).screenHeight = height;
    engine::ui::screenOf(world).dpi = dpi;
    world.createNode("screen", nullptr, &scene).addComponent<ScreenManager>();
  }
};

// The canvas keeps the density's physical size within 960 to 1536 units of height.
TEST(UICanvasScale, FollowsTheDensityWithinTheHeightBounds) {
  // The scale is pixels per canvas unit, so a held height gives pixels divided by units: 600 / 960
  // = 0.625. For the 4 pixel screen that would be about 0.004, and the floor of 0.01 takes over.
  const struct {
    int height;
    float dpi;
    float scale;
  } cases[] = {
      {1200, 263, 1},               // 1200 units tall: within the bounds
      {2160, 96, 2160.0f / 1536},   // a 4K monitor: held at 1536 units
      {600, 526, 600.0f / 960},     // a tiny dense screen: held at 960 units
      {4, 263, 0.01f},              // never below 0.01
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    ScreenWorld w(c.height, c.dpi);
    auto& canvas = w.world.createNode("canvas", nullptr, &w.scene).addComponent<engine::ui::Canvas>();
    canvas.node().addComponent<UICanvasScaleOutputMultiplierFromScreenSize>();
    w.world.frame(0.1f);
    EXPECT_NEAR(canvas.scaleFactor, c.scale, 1e-5);
  }
  ScreenWorld w(1200, 263);
  auto& canvas = w.world.createNode("canvas", nullptr, &w.scene).addComponent<engine::ui::Canvas>();
  canvas.node().addComponent<UICanvasScaleOutputMultiplierFromScreenSize>();
  // The scale for this screen is 1, as in the first case. A 3 that survives the frame shows that
  // the component compares with the scale it last worked out, not with what the canvas holds.
  canvas.scaleFactor = 3;
  w.world.frame(0.1f);
  EXPECT_EQ(canvas.scaleFactor, 3) << "an unchanged scale is not applied again";
}

// Held upright, the canvas held at 720 units tall would be 330 across: it widens to 1280.
TEST(UICanvasMinimumWidth, AnUprightScreenGetsACanvasWideEnoughForTheMenus) {
  // At 720 units tall, 2400x800 has a scale of 800 / 720 = 1.11 and is 2160 units across, already
  // wider than 1280, so it is left alone. 1280x720 sits exactly on the minimum.
  for (auto [width, height, unitsAcross] : {std::tuple{1080, 2340, 1280.0f}, std::tuple{1280, 720, 1280.0f},
                                            std::tuple{2400, 800, 2160.0f}}) {
    SCOPED_TRACE(width);
    ScreenWorld w(height, 440);
    engine::ui::screenOf(w.world).screenWidth = width;
    auto& canvas = w.world.createNode("canvas", nullptr, &w.scene).addComponent<engine::ui::Canvas>();
    auto& scaler = canvas.node().addComponent<UICanvasScaleOutputMultiplierFromScreenSize>();
    // Equal bounds pin the height at 720 units whatever the density, which leaves the width rule
    // as the one thing that can change the result.
    scaler.minPixelHeight = scaler.maxPixelHeight = 720;
    canvas.node().addComponent<UICanvasMinimumWidth>();
    w.world.frame(0.1f);
    w.world.frame(0.1f);
    EXPECT_NEAR(float(width) / canvas.scaleFactor, unitsAcross, 0.5f);
  }
}

TEST(ResolutionManager, EnteringFullScreenOnTheDesktopAsksForTheNativeResolution) {
  for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::Android}) {
    ScreenWorld w(720, 96);
    w.world.addService<engine::Application>().setPlatform(platform);
    engine::DeviceInfo& screen = engine::ui::screenOf(w.world);
    screen.screenWidth = 1280;
    w.world.createNode("resolution", nullptr, &w.scene).addComponent<ResolutionManager>();
    w.world.frame(0.1f);
    // The first frame ran windowed, so the manager meets full screen as a change between two
    // frames.
    screen.fullScreen = true;
    w.world.frame(0.1f);
    const bool desktop = platform == engine::RuntimePlatform::LinuxPlayer;
    // Zero means that no resolution was requested, which is what Android must show.
    EXPECT_EQ(screen.requestedFullScreenWidth, desktop ? 1920 : 0);
    EXPECT_EQ(screen.requestedFullScreenHeight, desktop ? 1080 : 0);
    if (desktop) {
      ASSERT_FALSE(w.log.lines.empty());
      EXPECT_EQ(w.log.lines.back().text, "Switching to native resolution: 1920x1080");
    }
  }
}

}  // namespace
