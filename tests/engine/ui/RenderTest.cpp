#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "TestMenu.h"
#include "engine/render/DrawList.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/WritePng.h"
#include "engine/ui/UiRenderer.h"

using namespace ui_test;
using engine::render::Color;

namespace {

struct RenderTest : TestMenu {
  engine::render::DrawList list;
  engine::render::Framebuffer frameBuffer{800, 600};
  engine::render::Rasterizer rasterizer;

  void render() {
    list.clear();
    frameBuffer.clear({0, 0, 0, 1});
    engine::ui::UiRenderer::draw(world, list);
    rasterizer.render(list, frameBuffer);
  }
  // The colour at a screen point (y up).
  Color at(float x, float y) const {
    const auto p = frameBuffer.pixel(static_cast<int>(x), 600 - 1 - static_cast<int>(y));
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
  }
  static bool near(Color a, Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
  }
};

TEST_F(RenderTest, AMenuDrawsItsWidgets) {
  build();
  for (int i = 0; i < 10; ++i) frame();
  render();
  const std::string path = ::testing::TempDir() + "ui_menu.png";
  EXPECT_TRUE(engine::render::writePng(frameBuffer, path));
  std::printf("menu picture: %s\n", path.c_str());

  EXPECT_TRUE(near(at(5, 5), Color::hex(kBackground)));
  // The panel's rounded corner shows the background; a little inside it, the panel.
  const engine::ui::Rect panelRect = rectOf(*panel).screenRect();
  EXPECT_TRUE(near(at(panelRect.x + 2, panelRect.yMax() - 2), Color::hex(kBackground)));
  EXPECT_TRUE(near(at(panelRect.x + 40, panelRect.yMax() - 40), Color::hex(kPanel)));
  // The title writes dark pixels somewhere along its middle line.
  const engine::ui::Rect titleRect = rectOf(*title).screenRect();
  int dark = 0;
  for (float x = titleRect.x; x < titleRect.xMax(); x += 1)
    dark += at(x, titleRect.center().y).r < 0.5f;
  EXPECT_GT(dark, 20);
  // Buttons show their colour tinted by their state; the selected one grew.
  const engine::ui::Rect play = rectOf(buttons[0]->node()).screenRect();
  EXPECT_TRUE(near(at(play.x + 12, play.center().y), Color::hex(kButton)));
  EXPECT_GT(rectOf(buttons[1]->node()).screenRect().width, play.width);
  // The loading circle is filled on its right half only (from the top, clockwise).
  const engine::ui::Rect c = circle->rectTransform().screenRect();
  EXPECT_TRUE(near(at(c.center().x + 30, c.center().y), Color::hex(kAccent)));
  EXPECT_TRUE(near(at(c.center().x - 30, c.center().y), Color::hex(kBackground)));
  // The film frame: warm on top, cool below.
  EXPECT_GT(at(650, 357).r, 0.8f);
  EXPECT_GT(at(650, 283).b, 0.8f);
  // The list is clipped by its view: nothing of it below the view's bottom edge.
  EXPECT_TRUE(near(at(650, 300 - 180 - 90 - 5), Color::hex(kBackground)));
}

}  // namespace
