/*
 * Checks where vertical and horizontal layout groups put their children and how large they make
 * them. A table-driven test covers padding, spacing, alignment and the sharing of space; the tests
 * after it use one vertical list for skipped elements, nested groups, size fitters and components
 * that come and go. Groups are pinned to the bottom-left corner of the screen, so a child's screen
 * rectangle can be compared with coordinates in the group.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace ui_test;
using engine::ui::LayoutElement;
using engine::ui::LayoutGroup;
using engine::ui::Padding;
using engine::ui::Rect;
using engine::ui::TextAnchor;

namespace {

// The sizes apply along the layout axis, so in a horizontal group they are widths in spite of the
// H. A value of -1 sets no size.
struct ChildSpec {
  float minH = -1, prefH = -1, flexH = -1;
  Vec2 ownSize{30, 30};  // the size the group finds when it does not control it
};

struct GroupCase {
  const char* name;
  bool vertical;
  // In the order left, right, top, bottom. With {2, 3, 0, 1} a row 200 wide ends at 197, so
  // children of 40 and 60 with 5 between them start at 197 - 105 = 92 and stand 1 above the
  // bottom.
  Padding padding;
  float spacing;
  // Places the children as one block. Two heights of 20 with a spacing of 4 make 44, so in a group
  // of 100 the centred block leaves 28 below and 28 above.
  TextAnchor alignment;
  bool control;  // both axes
  Vec2 groupSize;
  std::vector<ChildSpec> children;
  std::vector<Rect> expected;  // in the group's space: bottom-left of the group at (0, 0)
};

// Space above the preferred sizes is shared by flexible weight: 300 - 100 = 200 splits 1 to 3 into
// 50 and 150, for heights of 100 and 200. Between minimum and preferred the children grow by the
// same share: (120 - 40) / (200 - 40) = 0.5, so each gets 20 + 0.5 * 80 = 60. Below the minimum
// they keep 20 each and the second runs out of the group to y = -10.
const GroupCase kGroups[] = {
    {"vertical preferred sizes with padding and spacing", true, {5, 5, 8, 8}, 10, TextAnchor::UpperLeft, true,
     {200, 300}, {{-1, 40}, {-1, 60}}, {{5, 252, 190, 40}, {5, 182, 190, 60}}},
    {"vertical surplus shared by flexible", true, {}, 0, TextAnchor::UpperLeft, true, {100, 300},
     {{-1, 50, 1}, {-1, 50, 3}}, {{0, 200, 100, 100}, {0, 0, 100, 200}}},
    {"vertical squeezed between min and preferred", true, {}, 0, TextAnchor::UpperLeft, true, {100, 120},
     {{20, 100}, {20, 100}}, {{0, 60, 100, 60}, {0, 0, 100, 60}}},
    {"vertical below min overflows", true, {}, 0, TextAnchor::UpperLeft, true, {100, 30},
     {{20, 100}, {20, 100}}, {{0, 10, 100, 20}, {0, -10, 100, 20}}},
    {"vertical own sizes centred", true, {}, 4, TextAnchor::MiddleCenter, false, {100, 100},
     {{-1, -1, -1, {30, 20}}, {-1, -1, -1, {50, 20}}}, {{35, 52, 30, 20}, {25, 28, 50, 20}}},
    {"horizontal own sizes lower right", false, {2, 3, 0, 1}, 5, TextAnchor::LowerRight, false, {200, 100},
     {{-1, -1, -1, {40, 10}}, {-1, -1, -1, {60, 30}}}, {{92, 1, 40, 10}, {137, 1, 60, 30}}},
    {"horizontal controlled height fills across", false, {}, 0, TextAnchor::UpperLeft, true, {200, 80},
     {{-1, -1, 1}, {-1, -1, 1}}, {{0, 0, 100, 80}, {100, 0, 100, 80}}},
};

struct LayoutGroupCaseTest : UiFixture, ::testing::WithParamInterface<GroupCase> {};

TEST_P(LayoutGroupCaseTest, PlacesChildren) {
  const GroupCase& c = GetParam();
  engine::Node& groupNode = element("group");
  auto& grt = rectOf(groupNode);
  // With anchors and pivot in one corner, sizeDelta is the group's size and its bottom-left lies
  // at the screen's (0, 0).
  grt.anchorMin = grt.anchorMax = grt.pivot = {0, 0};
  grt.anchoredPosition = {0, 0};
  grt.sizeDelta = c.groupSize;
  // The two branches have different pointer types, so one is cast to the base and the other
  // converts to match.
  LayoutGroup* group = c.vertical ? static_cast<LayoutGroup*>(&groupNode.addComponent<engine::ui::VerticalLayoutGroup>())
                                  : &groupNode.addComponent<engine::ui::HorizontalLayoutGroup>();
  group->padding = c.padding;
  group->spacing = c.spacing;
  group->childAlignment = c.alignment;
  group->childControlWidth = group->childControlHeight = c.control;
  std::vector<engine::Node*> kids;
  for (const ChildSpec& want : c.children) {
    engine::Node& k = element("child", &groupNode, {}, want.ownSize);
    auto& le = k.addComponent<LayoutElement>();
    // Along the layout axis the case's sizes apply; across it, flexible children fill.
    (c.vertical ? le.minHeight : le.minWidth) = want.minH;
    (c.vertical ? le.preferredHeight : le.preferredWidth) = want.prefH;
    (c.vertical ? le.flexibleHeight : le.flexibleWidth) = want.flexH;
    (c.vertical ? le.flexibleWidth : le.flexibleHeight) = 1;
    kids.push_back(&k);
  }
  layout();
  for (std::size_t i = 0; i < kids.size(); ++i) {
    const Rect r = rectOf(*kids[i]).screenRect();
    SCOPED_TRACE(i);
    EXPECT_NEAR(r.x, c.expected[i].x, 1e-3f);
    EXPECT_NEAR(r.y, c.expected[i].y, 1e-3f);
    // A width of 0 in a case leaves the width unchecked.
    if (c.expected[i].width > 0) {
      EXPECT_NEAR(r.width, c.expected[i].width, 1e-3f);
    }
    EXPECT_NEAR(r.height, c.expected[i].height, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, LayoutGroupCaseTest, ::testing::ValuesIn(kGroups), CaseName());

struct LayoutGroupTest : UiFixture {
  engine::Node& list = element("list");
  // Must stay below list, which its initializer uses.
  engine::ui::VerticalLayoutGroup& group = list.addComponent<engine::ui::VerticalLayoutGroup>();
  LayoutGroupTest() {
    auto& rt = rectOf(list);
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.sizeDelta = {100, 200};
    group.childControlWidth = group.childControlHeight = true;
    group.childForceExpandWidth = true;
  }
  // Sets a preferred height only; the width of 100 comes from the group, which expands its
  // children across the list.
  engine::Node& item(float height) {
    engine::Node& n = element("item", &list);
    n.addComponent<LayoutElement>().preferredHeight = height;
    return n;
  }
};

// The first item takes 150 to 200. The ignored one keeps its own position and the hidden one takes
// no room, so b follows at once with its top at 150. Its height of 0 shows that the 50 in its
// disabled element is not used.
TEST_F(LayoutGroupTest, IgnoredInactiveAndDisabledElementsFollowTheirFlags) {
  engine::Node& a = item(50);
  engine::Node& ignored = item(50);
  ignored.getComponent<LayoutElement>()->ignoreLayout = true;
  rectOf(ignored).anchoredPosition = {7, 7};
  engine::Node& hidden = item(50);
  hidden.setActive(false);
  engine::Node& b = item(50);
  // A disabled element neither ignores layout nor sets sizes: b takes its own content's size.
  b.getComponent<LayoutElement>()->ignoreLayout = true;
  b.getComponent<LayoutElement>()->setEnabled(false);
  layout();
  EXPECT_EQ(rectOf(a).screenRect(), (Rect{0, 150, 100, 50}));
  EXPECT_EQ(rectOf(ignored).anchoredPosition, (Vec2{7, 7}));
  EXPECT_EQ(rectOf(b).screenRect(), (Rect{0, 150, 100, 0}));
}

// Sizes pass upward: the row wants 20 + 10 + 20 = 50 across and the taller cell's 40 in height,
// and the list wants 40 + 5 + 25 = 70. Fitted to that height, the list has the row at its top, at
// y = 70 - 40 = 30.
TEST_F(LayoutGroupTest, NestedGroupsReportTheirSizesAndAFitterSizesTheList) {
  engine::Node& row = element("row", &list);
  auto& h = row.addComponent<engine::ui::HorizontalLayoutGroup>();
  h.childControlWidth = h.childControlHeight = true;
  h.spacing = 10;
  for (int i = 0; i < 2; ++i) {
    auto& le = element("cell", &row).addComponent<LayoutElement>();
    le.preferredWidth = 20;
    le.preferredHeight = 30 + 10 * static_cast<float>(i);
  }
  item(25);
  group.spacing = 5;
  auto& fitter = list.addComponent<engine::ui::ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = engine::ui::FitMode::PreferredSize;
  layout();
  EXPECT_EQ(h.computedSizes(0).preferred, 50);
  EXPECT_EQ(h.computedSizes(1).preferred, 40);
  EXPECT_EQ(rectOf(list).rect().size(), (Vec2{50, 70}));
  EXPECT_EQ(rectOf(row).screenRect(), (Rect{0, 30, 50, 40}));
}

// The layout keeps each element's interface components between passes: parts added or
// removed after a pass count at the next one.
TEST_F(LayoutGroupTest, PartsAddedOrRemovedAfterALayoutCountAtTheNext) {
  // Without a layout element the child has no height, so it lies as a line along the list's top
  // edge.
  engine::Node& a = element("item", &list);
  layout();
  EXPECT_EQ(rectOf(a).screenRect(), (Rect{0, 200, 100, 0}));
  a.addComponent<LayoutElement>().preferredHeight = 40;
  layout();
  EXPECT_EQ(rectOf(a).screenRect(), (Rect{0, 160, 100, 40}));
  auto& fitter = list.addComponent<engine::ui::ContentSizeFitter>();
  // Only the height is fitted, so the list keeps its width of 100 and shrinks from 200 to the
  // child's 40.
  fitter.verticalFit = engine::ui::FitMode::PreferredSize;
  layout();
  EXPECT_EQ(rectOf(list).rect().size(), (Vec2{100, 40}));
  world.destroy(fitter);
  world.destroy(*a.getComponent<LayoutElement>());
  frame();
  // The fitter left the list 40 high, so the old size is set by hand. A fitter still in effect
  // would shrink it again, and 200 after the layout shows that it is gone.
  rectOf(list).sizeDelta = {100, 200};
  layout();
  EXPECT_EQ(rectOf(list).rect().size(), (Vec2{100, 200}));
  EXPECT_EQ(rectOf(a).screenRect(), (Rect{0, 200, 100, 0}));
}

}  // namespace
