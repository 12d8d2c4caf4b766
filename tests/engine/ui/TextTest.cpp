#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontList.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

using namespace ui_test;
using engine::ui::Text;

namespace {

struct TextTest : UiFixture {
  engine::render::FontList fonts;
  engine::ui::UiSystem& ui = engine::ui::UiSystem::of(world);
  engine::render::DrawList list;
  TextTest() {
    std::string error;
    EXPECT_TRUE(fonts.addDefaults(error, std::string(CRUNCHPUP_ASSETS_DIR) + "/fonts")) << error;
    ui.setDefaultFont(&fonts);
  }
  Text& text(const char* s, Vec2 size, engine::Node* parent = nullptr) {
    auto& t = element("text", parent, {}, size).addComponent<Text>();
    t.setText(s);
    return t;
  }
  float width(const char* s, float size) {
    engine::render::TextStyle style;
    style.size = size;
    return ui.textRenderer(&fonts)->measure(s, style).width;
  }
  std::size_t glyphsDrawn() {
    list.clear();
    engine::ui::UiRenderer::draw(world, list);
    return list.glyphs().size();
  }
};

// Best fit keeps words whole (a size that splits one does not fit), and keeps a short text on
// its own lines when that costs at most a quarter of the size; a long text still wraps. A size at
// which the line fills the box exactly (nine full-width characters of 36 in 324) stays one line
// when drawn wrapped.
TEST_F(TextTest, BestFitShrinksRatherThanSplitAWordOrAShortLabel) {
  struct Case {
    const char* name;
    const char* text;
    Vec2 box;
    int lines;
  } cases[] = {
      {"a number with its sign", "100%", {80, 68}, 1},
      {"one Japanese word", "\u30b5\u30a6\u30f3\u30c9", {110, 80}, 1},
      {"a short Japanese line", "\u9577\u62bc\u3057\u3067\u3072\u3063\u3071\u308c\uff01", {324, 60}, 1},
      {"a sentence", "Start a new session? This one's sit-ups still count toward your totals.", {660, 160}, 2},
  };
  for (const Case& c : cases) {
    Text& t = text(c.text, c.box);
    t.bestFit = true;
    t.minSize = 14;
    t.maxSize = 40;
    layout();
    engine::render::TextStyle style;
    style.size = t.drawnSize(ui);
    const auto m = ui.textRenderer(&fonts)->measure(c.text, style, c.box.x);
    EXPECT_FALSE(m.brokeWord) << c.name;
    EXPECT_EQ(m.lines == 1, c.lines == 1) << c.name << ": " << m.lines << " lines";
    EXPECT_LE(m.width, c.box.x + 0.01f) << c.name;
  }
}

TEST_F(TextTest, BestFitTakesTheLargestWholeSizeThatFits) {
  Text& t = text("Settings", {200, 100});
  t.bestFit = true;
  t.minSize = 10;
  t.maxSize = 80;
  t.horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
  layout();
  const float size = t.drawnSize(ui);
  EXPECT_LE(width("Settings", size), 200.01f);
  EXPECT_GT(width("Settings", size + 1), 200);
  t.maxSize = 20;
  EXPECT_EQ(t.drawnSize(ui), 20);
  rectOf(t.node()).sizeDelta = {5, 5};  // nothing fits: the minimum
  layout();
  EXPECT_EQ(t.drawnSize(ui), 10);
}

TEST_F(TextTest, TruncationDropsTheLinesThatDoNotFit) {
  Text& t = text("one\ntwo\nthree", {300, 100});
  t.fontSize = 30;  // 37.5 per line: two lines fit
  EXPECT_EQ(glyphsDrawn(), 6u);
  t.verticalOverflow = engine::ui::VerticalWrapMode::Overflow;
  EXPECT_EQ(glyphsDrawn(), 11u);
  rectOf(t.node()).sizeDelta = {300, 20};
  t.verticalOverflow = engine::ui::VerticalWrapMode::Truncate;
  EXPECT_EQ(glyphsDrawn(), 0u);
}

TEST_F(TextTest, ALayoutGroupSizesATextToItsPreferredWidth) {
  engine::Node& row = element("row", nullptr, {}, {600, 50});
  auto& group = row.addComponent<engine::ui::HorizontalLayoutGroup>();
  group.childControlWidth = true;
  Text& a = text("Play", {10, 50}, &row);
  a.fontSize = 40;
  Text& b = text("日本語", {10, 50}, &row);
  b.fontSize = 40;
  layout();
  EXPECT_NEAR(rectOf(a.node()).rect().width, width("Play", 40), 1e-3f);
  EXPECT_NEAR(rectOf(b.node()).rect().width, width("日本語", 40), 1e-3f);
  EXPECT_GT(rectOf(b.node()).rect().width, 100);  // drawn by the fallback font, not empty boxes
  a.setText("Play again");
  layout();
  EXPECT_NEAR(rectOf(a.node()).rect().width, width("Play again", 40), 1e-3f);
}

}  // namespace
