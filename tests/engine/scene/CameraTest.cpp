#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "engine/render/DrawList.h"

namespace {

using engine::CameraView;
using engine::Vec2;
using engine::ViewportRect;
using engine::render::Color;
using scene_test::SceneWorld;

// The stage is 19.2 x 10.8 units at size 5.4: on a 1920 x 1080 screen a unit is 100 pixels.
TEST(CameraTest, MapsWorldUnitsIntoTheViewport) {
  struct Case {
    ViewportRect rect;
    Vec2 centre, world;
    float x, y;
  } cases[] = {
      {{0, 0, 1, 1}, {0, 0}, {0, 0}, 960, 540},
      {{0, 0, 1, 1}, {0, 0}, {-9.6f, 5.4f}, 0, 0},
      {{0, 0, 1, 1}, {0, 0}, {9.6f, -5.4f}, 1920, 1080},
      {{0, 0, 1, 1}, {2, 1}, {2, 1}, 960, 540},        // the camera's position is the centre
      {{0, 0, 1, 1}, {2, 1}, {3, 1}, 1060, 540},
      {{0, 0, 0.5f, 1}, {0, 0}, {0, 0}, 480, 540},     // left half: same scale, less width
      {{0.5f, 0, 0.5f, 1}, {0, 0}, {1, 0}, 1540, 540},
      {{0, 0.5f, 1, 0.5f}, {0, 0}, {0, 0}, 960, 270},  // upper half (y counts from the bottom)
      {{0, 0.5f, 1, 0.5f}, {0, 0}, {0, 5.4f}, 960, 0},  // half the height: half the scale
      {{0, 0, 1, 0.5f}, {0, 0}, {0, 0}, 960, 810},
  };
  for (const Case& c : cases) {
    const CameraView view = CameraView::of(c.centre, 5.4f, c.rect, 1920, 1080);
    const auto p = view.toPixels(c.world);
    EXPECT_NEAR(p.x, c.x, 1e-2f) << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x" << c.rect.height;
    EXPECT_NEAR(p.y, c.y, 1e-2f) << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x" << c.rect.height;
  }
  const CameraView pillarbox = CameraView::of({}, 5.4f, {0.06f, 0, 0.88f, 1}, 2500, 1000);
  EXPECT_EQ(pillarbox.viewport, (engine::render::PixelRect{150, 0, 2350, 1000}));
}

// A small square at the world's origin lands at the centre of each camera's viewport; the
// viewport is cleared to the camera's colour and nothing outside it is touched.
TEST(CameraTest, ASpriteAtTheOriginLandsAtTheViewportCentre) {
  struct Case {
    ViewportRect rect;
    int centreX, centreY;
    int outsideX, outsideY;
  } cases[] = {
      {{0, 0, 0.5f, 1}, 80, 45, 240, 45},
      {{0.5f, 0, 0.5f, 1}, 240, 45, 100, 45},
      {{0, 0.5f, 1, 0.5f}, 160, 22, 160, 60},
      {{0, 0, 1, 0.5f}, 160, 67, 160, 30},
  };
  for (const Case& c : cases) {
    SceneWorld s(320, 90);
    engine::Camera& camera = s.camera();
    camera.rect = c.rect;
    camera.backgroundColor = Color::hex(0x2040C0);
    engine::Node& node = s.world.createNode("dot", nullptr, &s.scene);
    node.addComponent<engine::SpriteRenderer>().setShape([](engine::render::DrawList& list, Color tint) {
      list.fillRect({-0.5f, -0.5f, 1, 1}, tint);
    });
    const auto& frame = s.render();
    EXPECT_EQ(frame.pixel(c.centreX, c.centreY), (engine::render::Rgba8{255, 255, 255, 255})) << c.centreX;
    EXPECT_EQ(frame.pixel(c.centreX + 12, c.centreY), (engine::render::Rgba8{0x20, 0x40, 0xC0, 255})) << c.centreX;
    EXPECT_EQ(frame.pixel(c.outsideX, c.outsideY), (engine::render::Rgba8{0, 0, 0, 255})) << c.centreX;
  }
}

// Cameras draw in ascending depth, so the deepest one's picture is on top; a camera that does
// not clear draws over what is there; a disabled one draws nothing.
TEST(CameraTest, CamerasDrawInAscendingDepth) {
  SceneWorld s(100, 50);
  engine::Camera& front = s.camera("front");
  front.depth = 1;
  front.rect = {0.5f, 0, 0.5f, 1};
  front.backgroundColor = Color::hex(0x00FF00);
  engine::Camera& back = s.camera("back");
  back.depth = -1;
  back.backgroundColor = Color::hex(0xFF0000);
  EXPECT_EQ(s.render().pixel(75, 25), (engine::render::Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(s.render().pixel(25, 25), (engine::render::Rgba8{255, 0, 0, 255}));

  front.clearFlags = engine::Camera::ClearFlags::Nothing;
  EXPECT_EQ(s.render().pixel(75, 25), (engine::render::Rgba8{255, 0, 0, 255}));
  back.setEnabled(false);
  EXPECT_EQ(s.render().pixel(25, 25), (engine::render::Rgba8{0, 0, 0, 255}));
}

TEST(CameraTest, TheFrameIsTheScreensSizeUpTo1920By1080) {
  using Size = engine::SceneRenderer::Size;
  struct Case {
    int width, height;
    Size size;
  } cases[] = {
      {1280, 720, {1280, 720}}, {1920, 1080, {1920, 1080}}, {3840, 2160, {1920, 1080}},
      {2560, 1600, {1728, 1080}}, {1080, 2340, {886, 1920}}, {0, 720, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::SceneRenderer::frameSize(c.width, c.height), c.size) << c.width;
}

}  // namespace
