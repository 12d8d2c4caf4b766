#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "game/display/ResolutionManager.h"
#include "game/display/ScreenManager.h"
#include "game/display/UICanvasScaleOutputMultiplierFromScreenSize.h"
#include "game/records/RecordWorld.h"

namespace {

struct ScreenWorld : testing_records::RecordWorld {
  ScreenWorld(int height, float dpi) {
    engine::ui::screenOf(world).screenHeight = height;
    engine::ui::screenOf(world).dpi = dpi;
    world.createNode("screen", nullptr, &scene).addComponent<ScreenManager>();
  }
};

// The canvas keeps the density's physical size within 960 to 1536 units of height.
TEST(UICanvasScale, FollowsTheDensityWithinTheHeightBounds) {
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
  canvas.scaleFactor = 3;
  w.world.frame(0.1f);
  EXPECT_EQ(canvas.scaleFactor, 3) << "an unchanged scale is not applied again";
}

TEST(ResolutionManager, EnteringFullScreenOnTheDesktopAsksForTheNativeResolution) {
  for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::Android}) {
    ScreenWorld w(720, 96);
    w.world.addService<engine::Application>().setPlatform(platform);
    engine::DeviceInfo& screen = engine::ui::screenOf(w.world);
    screen.screenWidth = 1280;
    w.world.createNode("resolution", nullptr, &w.scene).addComponent<ResolutionManager>();
    w.world.frame(0.1f);
    screen.fullScreen = true;
    w.world.frame(0.1f);
    const bool desktop = platform == engine::RuntimePlatform::LinuxPlayer;
    EXPECT_EQ(screen.requestedFullScreenWidth, desktop ? 1920 : 0);
    EXPECT_EQ(screen.requestedFullScreenHeight, desktop ? 1080 : 0);
    if (desktop) {
      ASSERT_FALSE(w.log.lines.empty());
      EXPECT_EQ(w.log.lines.back().text, "Switching to native resolution: 1920x1080");
    }
  }
}

}  // namespace
