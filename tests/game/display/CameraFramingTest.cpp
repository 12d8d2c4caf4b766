/*
 * Checks how the camera is framed for a screen and a score, and how its viewport is clamped to an
 * aspect ratio. CameraWorld builds the camera node with its chain of settings components; a test
 * then changes the score, the screen or a modifier node, runs frames and reads the zoom or
 * position that results. Short runs show whether a change jumps or springs, long ones where it
 * settles. The aspect tests check the viewport arithmetic alone first, then the same clamp through
 * components on two cameras.
 */
#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/ui/Screen.h"
#include "game/display/AspectComponents.h"
#include "game/display/AspectViewport.h"
#include "game/display/CameraModifiers.h"
#include "game/display/CameraSettings.h"
#include "game/display/CameraSettingsFromScreenSize.h"
#include "game/display/CameraSettingsLerp.h"
#include "game/display/CameraSettingsLerpFromScore.h"
#include "game/display/ScreenManager.h"
#include "game/display/SmoothCamera.h"
#include "game/records/RecordWorld.h"

namespace {

constexpr float kDt = 1.0f / 60;

// The game camera's node with its whole chain, over a screen of the given size and density
// (2.9 inches or less tall is small).
struct CameraWorld : testing_records::RecordWorld {
  // The references are initialised in this order, and smooth needs the node that cameraNode refers
  // to, so the declarations must not be rearranged.
  engine::Node& cameraNode;
  engine::Camera& camera;
  SmoothCamera& smooth;

  // The comma expression adds the components from left to right and keeps the last one,
  // SmoothCamera, as the reference. That fixes the chain's order on the node: screen size, score,
  // lerp, settings, spring.
  CameraWorld(int width, int height, float dpi)
      : cameraNode(world.createNode("camera", nullptr, &scene)),
        camera(cameraNode.addComponent<engine::Camera>()),
        smooth((cameraNode.addComponent<CameraSettingsFromScreenSize>(), cameraNode.addComponent<CameraSettingsLerpFromScore>(),
                cameraNode.addComponent<CameraSettingsLerp>(), cameraNode.addComponent<CameraSettings>(),
                cameraNode.addComponent<SmoothCamera>())) {
    addAll();
    // Size and density are in place before ScreenManager is added and before the first frame, so
    // no framing is worked out from other values.
    engine::ui::screenOf(world).screenWidth = width;
    engine::ui::screenOf(world).screenHeight = height;
    engine::ui::screenOf(world).dpi = dpi;
    world.createNode("screen", nullptr, &scene).addComponent<ScreenManager>();
  }
  // An orthographic camera shows more as its size grows, so the ratio is inverted: at zoom 1.5 the
  // size is two thirds of the base.
  float zoom() const { return smooth.baseOrthographicSize / camera.orthographicSize; }
  void seconds(float s) {
    for (int i = 0; i < int(s / kDt + 0.5f); ++i) world.frame(kDt);
  }
};

TEST(CameraFraming, PhonesStartCloserAndEaseOutByTheCount) {
  const struct {
    int height;
    float dpi;
    // The zoom falls linearly with the score between 0 and 200: at 100 it is halfway from 1.5 to
    // 1.2, which is 1.35.
    float zoomAt0, zoomAt100, zoomAt200;
  } cases[] = {
      {1080, 400, 1.5f, 1.35f, 1.2f},  // 2.7 inches tall: small
      {1160, 400, 1.5f, 1.35f, 1.2f},  // exactly 2.9 inches: small
      {1080, 96, 1, 1, 1},              // 11 inches
      {720, 0, 1, 1, 1},                // no density reported: 92 dpi, 7.8 inches
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    CameraWorld w(1920, c.height, c.dpi);
    // Six frames are too few for the spring to get within 1e-4, so passing here means that it
    // began at its target.
    w.seconds(0.1f);
    EXPECT_NEAR(w.zoom(), c.zoomAt0, 1e-4) << "the first frame jumps to the framing";
    GameSession::currentScore(100);
    w.seconds(3);
    EXPECT_NEAR(w.zoom(), c.zoomAt100, 1e-3);
    GameSession::currentScore(260);
    w.seconds(3);
    EXPECT_NEAR(w.zoom(), c.zoomAt200, 1e-3) << "past 200 the end framing holds";
  }
  CameraWorld same(1920, 1080, 400);
  auto* score = same.cameraNode.getComponent<CameraSettingsLerpFromScore>();
  // Equal scores leave a range of zero, which can't be divided by. The score of 120 lies past
  // both, and still the start framing must hold.
  score->startScore = score->endScore = 50;
  GameSession::currentScore(120);
  same.seconds(2);
  EXPECT_NEAR(same.zoom(), 1.5f, 1e-4) << "equal scores keep the start framing";
}

TEST(CameraFraming, TheSpringMovesTowardsANewFramingWithoutJumping) {
  CameraWorld w(1920, 1080, 400);
  w.seconds(0.1f);
  GameSession::currentScore(200);
  // Three frames after the target moved to 1.2 the zoom must have left 1.5 but still be above 1.3.
  w.seconds(0.05f);
  const float early = w.zoom();
  EXPECT_LT(early, 1.5f);
  EXPECT_GT(early, 1.3f) << "a critically damped spring takes its time";
  w.seconds(2);
  EXPECT_NEAR(w.zoom(), 1.2f, 1e-3);
}

TEST(CameraFraming, ModifiersCapOffsetAndOverrideWhileShown) {
  CameraWorld small(1920, 1080, 400);
  engine::Node& ceiling = small.world.createNode("ceiling", nullptr, &small.scene);
  ceiling.addComponent<CameraMaxZoom>();
  small.seconds(2);
  EXPECT_NEAR(small.zoom(), 1, 1e-3) << "capped at 1 while shown";
  ceiling.setActive(false);
  small.seconds(2);
  EXPECT_NEAR(small.zoom(), 1.5f, 1e-3);
  // Hiding the cap has to restore the wide limit too, not just the zoom. Instance is static, so it
  // is read before the second CameraWorld below adds its own CameraSettings.
  EXPECT_EQ(CameraSettings::Instance->maxZoom, 1000);

  engine::Node& shift = small.world.createNode("shift", nullptr, &small.scene);
  shift.addComponent<CameraOffsetWhileActive>().offset = {2, -1};
  small.seconds(2);
  EXPECT_NEAR(small.cameraNode.localPosition.x, 2, 1e-3);
  shift.setActive(false);

  CameraWorld normal(1920, 1080, 96);
  normal.world.createNode("shift", nullptr, &normal.scene).addComponent<CameraOffsetWhileActive>().offset = {2, -1};
  normal.seconds(2);
  EXPECT_NEAR(normal.cameraNode.localPosition.x, 0, 1e-6) << "no offset on a normal screen";

  // An override and its end both jump: the next frame already shows the new framing.
  engine::Node& closeUp = normal.world.createNode("closeUp", nullptr, &normal.scene);
  // Inactive until state is filled in, so that activation doesn't apply an empty override.
  closeUp.setActive(false);
  closeUp.addComponent<OverrideCameraSettingsWhileActive>().state = {{3, 1}, 2};
  closeUp.setActive(true);
  // A single frame and a tolerance of 1e-5 rule out the spring, which the modifiers above were
  // given two seconds for.
  normal.world.frame(kDt);
  EXPECT_NEAR(normal.zoom(), 2, 1e-5);
  EXPECT_NEAR(normal.cameraNode.localPosition.x, 3, 1e-5);
  closeUp.setActive(false);
  normal.world.frame(kDt);
  EXPECT_NEAR(normal.zoom(), 1, 1e-5);
  EXPECT_NEAR(normal.cameraNode.localPosition.x, 0, 1e-5);
}

TEST(AspectViewport, BarsOutsideTheClampAndNoneWithinHalfAPixel) {
  // The rectangle is a fraction of the screen. At 2.5:1 clamped to 2.2 the width is 2.2 / 2.5 =
  // 0.88, and the remaining 0.12 is split into two bars of 0.06. At 1:1 clamped to 1.25 the height
  // is 1 / 1.25 = 0.8, with bars of 0.1. In the last case 2.2 * 1003 = 2206.6 of 2207 pixels, too
  // little for a bar.
  const struct {
    float aspect;
    int width, height;
    engine::ViewportRect rect;
    bool fills;
  } cases[] = {
      {2.2f, 2500, 1000, {0.06f, 0, 0.88f, 1}, false},   // 2.5:1 pillarboxed
      {1.25f, 1000, 1000, {0, 0.1f, 1, 0.8f}, false},    // 1:1 letterboxed
      {16.0f / 9, 1280, 720, {0, 0, 1, 1}, true},
      {2.2f, 2207, 1003, {0, 0, 1, 1}, true},             // 0.4 px short of the width
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    const auto v = AspectViewport::of(c.aspect, float(c.width) / float(c.height), c.width, c.height);
    EXPECT_EQ(v.fillsScreen, c.fills);
    EXPECT_NEAR(v.rect.x, c.rect.x, 1e-5);
    EXPECT_NEAR(v.rect.y, c.rect.y, 1e-5);
    EXPECT_NEAR(v.rect.width, c.rect.width, 1e-5);
    EXPECT_NEAR(v.rect.height, c.rect.height, 1e-5);
  }
}

// The stage camera's pipeline and the bars camera behind it, on a screen wider than 2.2:1.
TEST(AspectPipeline, ClampsTheCameraAndSwitchesTheBarsCameraOn) {
  CameraWorld w(2500, 1000, 96);
  // The components keep a pointer to it, so it has to live as long as frames are run.
  const AspectRatioClampSettings clamp{};
  // Both nodes get the same three components, so each camera comes to its own clamped ratio; what
  // is added afterwards decides what the ratio is used for.
  auto pipeline = [&](engine::Node& n) {
    n.addComponent<AspectRatio>();
    n.addComponent<AspectRatioFromScreen>();
    n.addComponent<ClampAspectRatio>().clampSettings = &clamp;
  };
  pipeline(w.cameraNode);
  w.cameraNode.addComponent<ApplyAspectRatioToCamera>();
  engine::Node& barsNode = w.world.createNode("bars", nullptr, &w.scene);
  auto& bars = barsNode.addComponent<engine::Camera>();
  pipeline(barsNode);
  barsNode.addComponent<EnableCameraIfAspectWasClamped>();
  w.world.frame(kDt);
  EXPECT_NEAR(w.camera.rect.x, 0.06f, 1e-5);
  EXPECT_TRUE(bars.enabled());

  // 1600 by 1000 is 1.6:1, inside the clamp, so the stage camera gets the full screen back and
  // there are no bars to draw.
  engine::ui::screenOf(w.world).screenWidth = 1600;
  w.world.frame(kDt);
  w.world.frame(kDt);
  EXPECT_EQ(w.camera.rect, (engine::ViewportRect{0, 0, 1, 1}));
  EXPECT_FALSE(bars.enabled());
  // The ratio is still unclamped here, so it is the missing stage camera that turns the bars
  // camera on.
  w.camera.setEnabled(false);
  w.world.frame(kDt);
  EXPECT_TRUE(bars.enabled()) << "with no other camera on, the bars camera draws";
}

}  // namespace
