#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SceneTestKit.h"
#include "bench/alloc_counter.h"
#include "engine/render/DrawList.h"
#include "engine/render/WritePng.h"
#include "engine/scene/PuppetFilm.h"
#include "engine/scene/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::render::Color;
using engine::render::Rgba8;
using scene_test::SceneWorld;

// The example stage: a cream wall, a wooden floor and a mint mat, the pup rising on the left
// and its fluffy look resting, mirrored, on the right; the camera a little off centre.
void buildStage(SceneWorld& s) {
  engine::SortingLayers::of(s.world).setLayers({"Room", "Default"});
  engine::Camera& camera = s.camera("camera", {0.5f, 0.5f, -10});
  camera.backgroundColor = Color::hex(0xF6EBD9);
  engine::Node& floor = s.world.createNode("floor", nullptr, &s.scene);
  auto& room = floor.addComponent<engine::SpriteRenderer>();
  room.sortingLayerName = "Room";
  room.setShape([](engine::render::DrawList& list, Color tint) {
    list.fillRect({-12, -6, 24, 4}, Color::hex(0xE0C49A).withAlpha(tint.a));
    list.fillRoundedRect({-8, -2, 16, 0.6f}, 0.3f, Color::hex(0x9ED9C0).withAlpha(tint.a));
  });
  engine::Node& rising = s.puppetNode("rising", {-3.5f, -1.6f, 0});
  rising.getComponent<engine::AnimationController>()->play("rise", 0, 0.6f);
  engine::Node& resting = s.puppetNode("resting", {4.5f, -1.6f, 0});
  resting.localScale = {1.2f, 1.2f, 1};
  auto& fluffy = *resting.getComponent<engine::SpriteRenderer>();
  fluffy.look = "fluffy";
  fluffy.flipX = true;
  fluffy.sortingOrder = 1;
  resting.getComponent<engine::AnimationController>()->play("stay", 0, 0.3f);
  s.world.frame(0);
}

// Looked at once and committed; CRUNCHPUP_UPDATE_REFERENCES=1 rewrites it after an intended
// change (then look again).
TEST(SceneRenderTest, TheExampleStageMatchesItsReferencePicture) {
  SceneWorld s(320, 180);
  buildStage(s);
  const auto& frame = s.render();
  const std::string path = std::string(CRUNCHPUP_SOURCE_DIR) + "/tests/engine/scene/reference/stage.png";
  if (const char* update = std::getenv("CRUNCHPUP_UPDATE_REFERENCES"); update && std::string(update) == "1") {
    ASSERT_TRUE(engine::render::writePng(frame, path));
    GTEST_SKIP() << "rewrote " << path;
  }
  const auto reference = engine::render::test::readPng(path);
  ASSERT_TRUE(reference.ok()) << "cannot read " << path;
  ASSERT_EQ(reference.width, frame.width());
  ASSERT_EQ(reference.height, frame.height());
  // Rounding may differ between compilers by a little; a moved part or a wrong colour may not.
  int far = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const Rgba8 a = frame.pixel(x, y), b = reference.pixels[std::size_t(y * frame.width() + x)];
      far += std::abs(a.r - b.r) > 24 || std::abs(a.g - b.g) > 24 || std::abs(a.b - b.b) > 24;
    }
  EXPECT_LE(far, 4);
}

// The interface's canvases are drawn over every camera's picture, scaled to the picture.
TEST(SceneRenderTest, TheInterfaceGoesOnTop) {
  SceneWorld s(200, 100);
  s.camera().backgroundColor = Color::hex(0x102030);
  engine::Node& canvas = s.world.createNode("canvas", nullptr, &s.scene);
  canvas.addComponent<engine::ui::Canvas>();
  engine::Node& panel = s.world.createNode("panel", &canvas, &s.scene);
  auto& rect = engine::ui::RectTransform::require(panel);
  rect.sizeDelta = {40, 40};
  panel.addComponent<engine::ui::Image>().color = Color::hex(0xFF8000);
  EXPECT_EQ(s.render().pixel(100, 50), (Rgba8{255, 128, 0, 255}));
  EXPECT_EQ(s.render().pixel(10, 10), (Rgba8{0x10, 0x20, 0x30, 255}));

  // A host's back buffer twice the screen's size shows the same picture, twice as large.
  engine::render::Framebuffer window(400, 200);
  engine::SceneRenderer::of(s.world).render(window);
  EXPECT_EQ(window.pixel(200 + 35, 100), (Rgba8{255, 128, 0, 255}));
  EXPECT_EQ(window.pixel(200 + 45, 100), (Rgba8{0x10, 0x20, 0x30, 255}));
}

// Animating puppets, a camera and the interface: once warm, a frame allocates nothing.
TEST(SceneRenderTest, ASteadyFrameAllocatesNothing) {
  SceneWorld s(320, 180);
  buildStage(s);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      s.world.frame(1.0f / 60);
      s.render();
    }
  };
  frames(30);
  const std::uint64_t before = bench::allocationCount();
  ASSERT_GT(before, 0u);
  frames(90);
  EXPECT_EQ(bench::allocationCount() - before, 0u);
}

// A film drawn by puppets: the player's picture shows the frame the film composes, and a
// sprite can show that picture in the world.
TEST(SceneRenderTest, APuppetFilmDrawsItsFramesIntoThePlayersPicture) {
  SceneWorld s(160, 90);
  auto puppet = s.examplePuppet();
  auto film = engine::PuppetFilm::make("walk", 96, 54, 60, [puppet](std::int64_t frame, engine::FilmStage& stage) {
    stage.background(Color::hex(0x3070F0));
    // The pup crosses the picture: left of centre in the first half, right of it later.
    stage.place(puppet, "base", "stay", float(frame) / 30, {{frame < 30 ? -4.0f : 2.0f, -1}, 1.5f});
  });
  engine::Node& screen = s.world.createNode("screen", nullptr, &s.scene);
  auto& player = screen.addComponent<engine::VideoPlayer>();
  player.film = film;
  player.play();
  s.world.frame(1.0f / 30);
  s.world.frame(1.0f / 30);
  const engine::FrameTarget* picture = player.texture();
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->width(), 96);
  auto at = [&](int x, int y) {
    const std::uint8_t* p = const_cast<engine::FrameTarget*>(picture)->pixel(x, y);
    return Rgba8{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(at(2, 2), (Rgba8{0x30, 0x70, 0xF0, 255}));
  // The body of the pup (scaled 1.5, at 5 pixels a unit) sits left of the centre.
  const int bodyY = int(27 - (-1 + 0.6f * 1.5f) * 5);
  EXPECT_NE(at(48 - 4 * 5, bodyY), (Rgba8{0x30, 0x70, 0xF0, 255}));
  EXPECT_EQ(at(48 + 2 * 5, bodyY), (Rgba8{0x30, 0x70, 0xF0, 255}));

  s.camera().backgroundColor = Color::hex(0);
  screen.addComponent<engine::SpriteRenderer>().setFilm(&player, 10);  // 9.6 x 5.4 units
  const auto& frame = s.render();
  EXPECT_EQ(frame.pixel(45, 25), (Rgba8{0x30, 0x70, 0xF0, 255}));  // inside the picture
  EXPECT_EQ(frame.pixel(10, 10), (Rgba8{0, 0, 0, 255}));           // outside it
}

}  // namespace
