#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "MainSceneWorld.h"
#include "content/scenes/StageArt.h"
#include "engine/render/Framebuffer.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/display/ScreenManager.h"

namespace {

using engine::render::Rgba8;

// Main_Scene as it would stand on a screen of that many pixels at that density.
void onScreen(engine::World& world, int width, int height, float dpi) {
  engine::ui::screenOf(world).screenWidth = width;
  engine::ui::screenOf(world).screenHeight = height;
  engine::ui::screenOf(world).dpi = dpi;
}

// A film keeps the picture's frame: on a screen of another shape its bars are the stage's own,
// so the picture does not turn black round a film and the count, which on a phone held upright
// stands over the bar above the film, stays dark on light. Main_Scene on phones held either way
// and a very wide window: a pixel of the bar above or beside each film has the stage's bar
// colour, as the stage's own bars have where the stage is barred too.
TEST(FilmFrame, AFilmIsFramedByTheStagesOwnBars) {
  const Rgba8 bars{std::uint8_t(stage_art::kBarsColor >> 16), std::uint8_t(stage_art::kBarsColor >> 8 & 0xFF),
                   std::uint8_t(stage_art::kBarsColor & 0xFF), 255};
  const struct {
    int width, height;
    float dpi;
    int barX, barY;    // a pixel of a film's bar, origin top left
    bool stageBarred;  // the stage itself has a bar there
  } screens[] = {{1080, 2340, 440, 540, 40, true}, {2340, 1080, 440, 20, 540, false}, {2400, 800, 0, 20, 400, true}};
  for (const auto& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    scene_test::MainSceneWorld w(20);
    onScreen(w.world, s.width, s.height, s.dpi);
    w.world.createNode("ScreenManager", nullptr, w.scene).addComponent<ScreenManager>();
    for (int i = 0; i < 30; ++i) w.world.frame(1.0f / 60);
    auto& renderer = engine::SceneRenderer::of(w.world);
    const auto barPixel = [&] {
      engine::ui::UiSystem::of(w.world).layout();
      const auto& frame = renderer.render();
      const float sx = float(frame.width()) / float(s.width), sy = float(frame.height()) / float(s.height);
      return frame.pixel(int(float(s.barX) * sx), int(float(s.barY) * sy));
    };
    const auto expectBars = [&](Rgba8 p) {
      EXPECT_EQ(int(p.r), int(bars.r));
      EXPECT_EQ(int(p.g), int(bars.g));
      EXPECT_EQ(int(p.b), int(bars.b));
    };
    if (s.stageBarred) expectBars(barPixel());
    for (const char* film : {"game_100_movie", "game_200_movie", "game_melt_movie"}) {
      SCOPED_TRACE(film);
      engine::Node* node = w.named(film);
      ASSERT_NE(node, nullptr);
      node->setActive(true);
      w.world.frame(1.0f / 60);
      expectBars(barPixel());
      node->setActive(false);
      w.world.frame(1.0f / 60);
    }
  }
}

// Every film, the end film too, is shown at its own 16:9 on any screen (the end film filled the
// screen and was stretched on phones and wide windows).
TEST(FilmFrame, EveryFilmKeepsItsShape) {
  const struct {
    int width, height;
    float dpi;
  } screens[] = {{1280, 720, 0}, {1080, 2340, 440}, {2340, 1080, 440}, {2400, 800, 0}};
  for (const auto& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    scene_test::MainSceneWorld w(20);
    onScreen(w.world, s.width, s.height, s.dpi);
    w.world.frame(1.0f / 60);
    for (const char* film : {"game_100_movie", "game_200_movie", "game_melt_movie", "game_last_movie"}) {
      SCOPED_TRACE(film);
      engine::Node* node = w.named(film);
      ASSERT_NE(node, nullptr);
      node->setActive(true);
      w.world.frame(1.0f / 60);
      engine::ui::UiSystem::of(w.world).layout();
      engine::Node* picture = w.named(std::string(film) + "_picture");
      ASSERT_NE(picture, nullptr);
      const engine::ui::Rect rect = picture->getComponent<engine::ui::RectTransform>()->screenRect();
      ASSERT_GT(rect.height, 0);
      EXPECT_NEAR(rect.width / rect.height, 16.0f / 9.0f, 0.01f);
      EXPECT_TRUE(rect.width <= float(s.width) + 0.5f && rect.height <= float(s.height) + 0.5f) << "within the screen";
      node->setActive(false);
      w.world.frame(1.0f / 60);
    }
  }
}

}  // namespace
