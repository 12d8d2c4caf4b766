/*
 * Checks how anchors, pivot, anchored position and size become screen rectangles. Each test builds
 * elements under the fixture's canvas, runs layout() and only then reads the rectangles, so a
 * changed field needs another layout() before it shows. A table covers one parent and child; the
 * other tests add canvas scale, nesting with rotation and scale, writes to localPosition and the
 * automatic adding of a RectTransform. Screen y runs upwards from the bottom-left corner.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace ui_test;
using engine::ui::Rect;
using engine::ui::RectTransform;

namespace {

struct PlacementCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // screen pixels, inside a 400 x 200 parent whose bottom-left is at (100, 50)
};

// The size is the anchor span plus sizeDelta, and the pivot sits at its own fraction of the anchor
// span, moved by anchoredPosition. In "stretch x, point y" the width is 400 - 8 = 392 and x is 100
// + 200 - 196 = 104; the top edge is 50 + 200 - 10 = 240, so y is 240 - 30 = 210.
const PlacementCase kPlacements[] = {
    {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 140, 40, 20}},
    {"centre point moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -30}, {40, 20}, {290, 110, 40, 20}},
    {"bottom-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {40, 20}, {300, 150, 40, 20}},
    {"top-right pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {40, 20}, {260, 130, 40, 20}},
    {"top-left corner anchor", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {40, 20}, {105, 225, 40, 20}},
    {"stretch all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 400, 200}},
    {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 70, 380, 160}},
    {"stretch x, point y", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-8, 30}, {104, 210, 392, 30}},
    {"stretch y at right edge", {1, 0}, {1, 1}, {1, 0.5f}, {-4, 0}, {50, 0}, {446, 50, 50, 200}},
    {"half anchors", {0.25f, 0.5f}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0}, {200, 150, 200, 100}},
};

struct PlacementTest : UiFixture, ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, ScreenRectFollowsAnchorsPivotAndSize) {
  const PlacementCase& c = GetParam();
  // The parent sits bottom-left aligned at (100, 50) in the 800 x 600 canvas.
  engine::Node& parent = element("parent");
  auto& prt = rectOf(parent);
  // Equal anchors make a point, so sizeDelta is the whole size; with the pivot at zero too,
  // anchoredPosition is the bottom-left corner.
  prt.anchorMin = prt.anchorMax = {0, 0};
  prt.pivot = {0, 0};
  prt.anchoredPosition = {100, 50};
  prt.sizeDelta = {400, 200};
  engine::Node& child = element("child", &parent);
  auto& rt = rectOf(child);
  rt.anchorMin = c.anchorMin;
  rt.anchorMax = c.anchorMax;
  rt.pivot = c.pivot;
  rt.anchoredPosition = c.anchoredPosition;
  rt.sizeDelta = c.sizeDelta;
  layout();
  const Rect r = rt.screenRect();
  EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
  EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
  EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
  EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, PlacementTest, ::testing::ValuesIn(kPlacements), CaseName());

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, CanvasCoversTheScreenInCanvasUnits) {
  canvasNode.getComponent<engine::ui::Canvas>()->scaleFactor = 2;
  engine::Node& full = element("full");
  rectOf(full).anchorMin = {0, 0};
  rectOf(full).anchorMax = {1, 1};
  // sizeDelta adds to the anchor span, so it must be zero for this element to match the canvas
  // exactly.
  rectOf(full).sizeDelta = {};
  engine::Node& box = element("box", nullptr, {50, 0}, {100, 100});
  layout();
  EXPECT_EQ(rectOf(canvasNode).rect().size(), (Vec2{400, 300}));
  EXPECT_EQ(rectOf(full).screenRect(), (Rect{0, 0, 800, 600}));
  // 100 canvas units are 200 pixels; 50 units right of centre is 100 pixels right.
  EXPECT_EQ(rectOf(box).screenRect(), (Rect{400, 200, 200, 200}));
}

TEST_F(RectTransformTest, NestedRectsComposeAndChildrenRotateAndScaleAboutTheParentPivot) {
  engine::Node& outer = element("outer", nullptr, {100, 0}, {200, 100});
  engine::Node& inner = element("inner", &outer, {50, 0}, {20, 20});
  layout();
  // The centre of outer is at x 500; 50 further right is 550, less half of 20 gives 540.
  EXPECT_EQ(rectOf(inner).screenRect(), (Rect{540, 290, 20, 20}));

  outer.localEulerAngles.z = 90;  // counter-clockwise: (50, 0) turns to (0, 50)
  // The scale doubles the offset as well as the size: the centre of inner lands 100 above the
  // pivot of outer, and 20 units become 40 pixels.
  outer.localScale = {2, 2, 1};
  layout();
  const Rect r = rectOf(inner).screenRect();
  EXPECT_NEAR(r.center().x, 500, 1e-3f);
  EXPECT_NEAR(r.center().y, 400, 1e-3f);
  EXPECT_NEAR(r.width, 40, 1e-3f);
  // The top edge of inner is at 400 + 20 = 420, so the two points lie just inside and just outside
  // it.
  EXPECT_TRUE(rectOf(inner).containsScreenPoint({500, 418}));
  EXPECT_FALSE(rectOf(inner).containsScreenPoint({500, 422}));
}

TEST_F(RectTransformTest, WritingLocalPositionMovesTheAnchoredPosition) {
  engine::Node& box = element("box", nullptr, {10, 20}, {10, 10});
  layout();
  EXPECT_EQ(box.localPosition.x, 10);
  EXPECT_EQ(box.localPosition.y, 20);
  // Layout has to notice this write and carry it into anchoredPosition; placing the node from the
  // old anchoredPosition would undo it.
  box.localPosition.x = -84.8f;
  box.localPosition.y = 0;
  layout();
  EXPECT_FLOAT_EQ(rectOf(box).anchoredPosition.x, -84.8f);
  EXPECT_FLOAT_EQ(rectOf(box).anchoredPosition.y, 0);
  EXPECT_FLOAT_EQ(rectOf(box).screenRect().center().x, 400 - 84.8f);
  layout();  // a second pass with no write changes nothing
  EXPECT_FLOAT_EQ(rectOf(box).anchoredPosition.x, -84.8f);
}

TEST_F(RectTransformTest, WidgetsAddTheirRectTransform) {
  engine::Node& n = world.createNode("plain", &canvasNode, &scene);
  // Must come before the Canvas is added, or the component would wake at once and the null check
  // below would fail.
  n.setActive(false);
  n.addComponent<engine::ui::Canvas>();
  EXPECT_EQ(n.getComponent<RectTransform>(), nullptr);  // wakes only when active
  n.setActive(true);
  EXPECT_NE(n.getComponent<RectTransform>(), nullptr);
}

}  // namespace
