#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneWorld.h"
#include "engine/render/Framebuffer.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/display/ScreenManager.h"

namespace {

using engine::render::Rgba8;

// The room's bare wall and floor (and the bars beside the picture): light warm creams and woods.
// The plant's leaves, its terracotta pot, the window, its coral curtains and the picture's frame
// are all greener, bluer or more saturated than that.
bool isBare(Rgba8 p) { return p.r > 180 && p.r >= p.g && p.g >= p.b && 10 * int(p.g) >= 8 * int(p.r); }

// The pull gauge is drawn over the stage, so it must stand where the full room of a late session
// leaves the picture free. Main_Scene in automatic mode with every visitor of the roster, on the
// desktop's window, a very wide one and phones held either way: under the gauge's rectangle the
// stage shows the same pixels with and without the visitors (nobody stands there), and those
// pixels are the room's bare wall and floor (no plant, no window).
TEST(OtterGaugeLayout, TheGaugeStandsOnBareFloorBesideTheFullRoom) {
  const struct {
    int width, height;
    float dpi;  // 440: a phone, whose framing is closer
  } screens[] = {{1280, 720, 0}, {2640, 1200, 0}, {1920, 1080, 440}, {2340, 1080, 440}, {1080, 2340, 440}};
  for (const auto& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " at " + std::to_string(int(s.dpi)) + " dpi");
    scene_test::MainSceneWorld w(260, {CharacterType::Mouse, CharacterType::Bird, CharacterType::Dwarf, CharacterType::Elephant});
    engine::ui::screenOf(w.world).screenWidth = s.width;
    engine::ui::screenOf(w.world).screenHeight = s.height;
    engine::ui::screenOf(w.world).dpi = s.dpi;
    // The start-up scene measures the screen; the picture's aspect and framing follow it.
    w.world.createNode("ScreenManager", nullptr, w.scene).addComponent<ScreenManager>();
    w.flags->isPaused = false;
    for (int i = 0; i < 120; ++i) w.world.frame(1.0f / 60);

    engine::ui::UiSystem::of(w.world).layout();  // the host lays the canvases out as it draws them
    engine::Node* gauge = w.named("UIOtterGauge");
    ASSERT_NE(gauge, nullptr);
    const engine::ui::Rect rect = gauge->getComponent<engine::ui::RectTransform>()->screenRect();
    ASSERT_GT(rect.width, 0);
    ASSERT_GT(rect.height, 0);

    auto& renderer = engine::SceneRenderer::of(w.world);
    const std::vector<Rgba8> crowded = [&] {
      const auto& frame = renderer.render();
      std::vector<Rgba8> pixels(frame.width() * frame.height());
      for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) pixels[y * frame.width() + x] = frame.pixel(x, y);
      return pixels;
    }();
    // The room alone: every node of the picture but the stage's own art hidden.
    engine::Node* all = w.named("all");
    ASSERT_NE(all, nullptr);
    for (engine::Node* child : all->children())
      if (child->name() != "stage_room" && child->name() != "stage_mat") child->setActive(false);
    const auto& room = renderer.render();
    // The picture may be drawn at fewer pixels than the screen has (a very large window).
    const float sx = float(room.width()) / float(s.width), sy = float(room.height()) / float(s.height);

    int visitors = 0, notBare = 0;
    for (int y = int(rect.y * sy); y < int((rect.y + rect.height) * sy); ++y)
      for (int x = int(rect.x * sx); x < int((rect.x + rect.width) * sx); ++x) {
        const int row = room.height() - 1 - y;  // the rectangle counts from the bottom
        const Rgba8 bare = room.pixel(x, row);
        visitors += !(crowded[row * room.width() + x] == bare);
        notBare += !isBare(bare);
      }
    EXPECT_EQ(visitors, 0) << "a visitor stands under the gauge at [" << rect.x << ", " << rect.y << "] "
                           << rect.width << "x" << rect.height;
    EXPECT_EQ(notBare, 0) << "the gauge covers the room's furniture";
  }
}

}  // namespace
