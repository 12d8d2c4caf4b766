/*
 * Checks the order, place and alpha with which the interface renderer draws images. Each image
 * gets a shape callback that records its calls in the fixture, so draw() can run the renderer and
 * return the names in drawing order. Tests then compare those names or look into the recorded
 * calls for rectangles, corners and alpha.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRenderer.h"

using namespace ui_test;

namespace {

// Images whose shape callback writes down what it was asked to draw.
struct DrawOrderTest : UiFixture {
  struct Drawn {
    std::string name;
    engine::render::Rect rect;
    float alpha;
    engine::render::Point topLeft, bottomRight;  // the rectangle's corners on the device
  };
  // Filled by the shape callbacks during draw() and emptied at its start, so it holds the calls of
  // the latest pass only.
  std::vector<Drawn> drawn;
  engine::render::DrawList list;

  engine::ui::Image& shape(const std::string& name, engine::Node* parent, Vec2 size = {100, 50}) {
    auto& img = element(name, parent, {}, size).addComponent<engine::ui::Image>();
    // The callback runs later, inside draw(), so it keeps its own copy of the name. It applies the
    // list's transform at once, because that transform is in force only while this shape is being
    // drawn.
    img.shape = [this, name](engine::render::DrawList& l, const engine::render::Rect& r, engine::render::Color c) {
      drawn.push_back({name, r, c.a, l.transform().apply({r.x, r.y}), l.transform().apply({r.right(), r.bottom()})});
    };
    return img;
  }
  std::vector<std::string> draw() {
    drawn.clear();
    list.clear();
    engine::ui::UiRenderer::draw(world, list);
    std::vector<std::string> names;
    for (const Drawn& d : drawn) names.push_back(d.name);
    return names;
  }
};

using Names = std::vector<std::string>;

// Shapes without a parent go on the fixture's own canvas, which sorts between -1 and 3. Changing
// the order to -5 moves "top" before "under", and switching off a takes a1 and a2 with it.
TEST_F(DrawOrderTest, CanvasesBySortOrderThenHierarchyWithChildrenOverParents) {
  engine::Node& top = makeCanvas("Top", 3);
  engine::Node& under = makeCanvas("Under", -1);
  engine::Node& a = shape("a", nullptr).node();
  shape("a1", &a);
  shape("a2", &a);
  shape("b", nullptr);
  shape("top", &top);
  shape("under", &under);
  EXPECT_EQ(draw(), (Names{"under", "a", "a1", "a2", "b", "top"}));
  top.getComponent<engine::ui::Canvas>()->sortOrder = -5;
  a.setActive(false);
  EXPECT_EQ(draw(), (Names{"top", "under", "b"}));
}

// The shape gets a rectangle that starts at (0, 0), and the transform brings it into place: (800 -
// 120) / 2 = 340 and (600 - 40) / 2 = 280.
TEST_F(DrawOrderTest, ShapesDrawInTheirRectangleFromTheTopLeft) {
  shape("s", nullptr, {120, 40});
  draw();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].rect, (engine::render::Rect{0, 0, 120, 40}));
  // Centred on the 800 x 600 screen, y down on the device.
  EXPECT_EQ(drawn[0].topLeft, (engine::render::Point{340, 280}));
  EXPECT_EQ(drawn[0].bottomRight, (engine::render::Point{460, 320}));
  EXPECT_EQ(list.transform(), engine::render::Transform2D{});  // every push was popped
}

struct AlphaCase {
  const char* name;
  float outer, inner, colour;
  bool innerIgnoresParents;
  float expected;  // 0: not drawn
};

// The factors multiply: 0.5 * 0.5 * 0.8 = 0.2. When the inner group ignores its parents the outer
// 0.5 drops out, which leaves 0.5 * 0.8 = 0.4.
const AlphaCase kAlphas[] = {
    {"groups multiply", 0.5f, 0.5f, 0.8f, false, 0.2f},
    {"ignoring parents", 0.5f, 0.5f, 0.8f, true, 0.4f},
    {"an invisible group hides", 0, 1, 1, false, 0},
    {"an invisible colour hides", 1, 1, 0, false, 0},
};

struct AlphaTest : DrawOrderTest, ::testing::WithParamInterface<AlphaCase> {};

TEST_P(AlphaTest, CanvasGroupAlphaFoldsIntoTheColour) {
  const AlphaCase& c = GetParam();
  engine::Node& outer = element("outer");
  outer.addComponent<engine::ui::CanvasGroup>().alpha = c.outer;
  engine::Node& inner = element("inner", &outer);
  auto& g = inner.addComponent<engine::ui::CanvasGroup>();
  g.alpha = c.inner;
  g.ignoreParentGroups = c.innerIgnoresParents;
  shape("s", &inner).color.a = c.colour;
  draw();
  // At zero alpha the renderer must leave the shape out, not call it with an alpha of 0.
  if (c.expected == 0) {
    EXPECT_TRUE(drawn.empty());
    return;
  }
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_FLOAT_EQ(drawn[0].alpha, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Alpha, AlphaTest, ::testing::ValuesIn(kAlphas), CaseName());

}  // namespace
