/*
 * Checks how the keyboard moves the selection between buttons and when a button can be clicked.
 * The navigation tests select a cell of a button grid, press keys through the event system and
 * read the selected name or the click log. The last suite leaves the grid out and tries a single
 * button inside two nested canvas groups, by key and by pointer.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

using namespace ui_test;
using engine::KeyCode;

namespace {

// A 3 x 3 grid of buttons named "cCOLrROW", 150 units apart, row 0 at the top.
struct NavigationTest : InputFixture {
  engine::Node& grid = element("grid", nullptr, {}, {450, 450});
  engine::ui::Button* cells[3][3] = {};
  // Rows count downward while y points up, so the row is turned round: row 0 lies at y = 150 and
  // row 2 at -150.
  NavigationTest() {
    for (int col = 0; col < 3; ++col)
      for (int row = 0; row < 3; ++row)
        cells[col][row] = &button("c" + std::to_string(col) + "r" + std::to_string(row), &grid,
                                  {static_cast<float>(col - 1) * 150, static_cast<float>(1 - row) * 150});
    frame();
  }
  void select(int col, int row) { events.setSelected(&cells[col][row]->node()); }
};

struct NavCase {
  const char* name;
  int fromCol, fromRow;
  KeyCode key;
  // The button selected after the key press; the starting button's own name means that the
  // selection must not move.
  const char* expected;
  int disabledCol = -1, disabledRow = -1;  // a button made non-interactable first
};

const NavCase kNavigation[] = {
    {"right from the centre", 1, 1, KeyCode::RightArrow, "c2r1"},
    {"left from the centre", 1, 1, KeyCode::LeftArrow, "c0r1"},
    {"up from the centre", 1, 1, KeyCode::UpArrow, "c1r0"},
    {"down from the centre", 1, 1, KeyCode::DownArrow, "c1r2"},
    {"right from a corner stays in its row", 0, 0, KeyCode::RightArrow, "c1r0"},
    {"down from a corner stays in its column", 0, 0, KeyCode::DownArrow, "c0r1"},
    {"past the edge nothing is in the cone", 2, 1, KeyCode::RightArrow, "c2r1"},
    {"up past the top", 1, 0, KeyCode::UpArrow, "c1r0"},
    {"a non-interactable neighbour is skipped", 0, 0, KeyCode::RightArrow, "c2r0", 1, 0},
    {"skipping down a column", 1, 0, KeyCode::DownArrow, "c1r2", 1, 1},
};

struct NavigationCaseTest : NavigationTest, ::testing::WithParamInterface<NavCase> {};

// One press moves at most one step, so a disabled neighbour must be passed over within that step:
// with c1r0 off, right from c0r0 reaches c2r0.
TEST_P(NavigationCaseTest, ArrowKeysReachTheGeometricNeighbour) {
  const NavCase& c = GetParam();
  if (c.disabledCol >= 0) cells[c.disabledCol][c.disabledRow]->interactable = false;
  select(c.fromCol, c.fromRow);
  press(c.key);
  EXPECT_EQ(selectedName(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Grid, NavigationCaseTest, ::testing::ValuesIn(kNavigation), CaseName());

TEST_F(NavigationTest, EnterClicksTheSelectionAndSpaceDoesNot) {
  select(2, 2);
  press(KeyCode::Space);
  EXPECT_TRUE(clicks.empty());
  press(KeyCode::Return);
  EXPECT_EQ(clicks, (std::vector<std::string>{"c2r2"}));
  cells[2][2]->interactable = false;
  press(KeyCode::Return);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(NavigationTest, NothingSelectedNothingMovesOrClicks) {
  press(KeyCode::RightArrow);
  press(KeyCode::Return);
  EXPECT_EQ(selectedName(), "");
  EXPECT_TRUE(clicks.empty());
}

TEST_F(NavigationTest, ExplicitAndNoNavigation) {
  auto& from = *cells[0][0];
  from.navigation.mode = engine::ui::NavigationMode::Explicit;
  // The target lies diagonally across the grid, where the automatic search to the right would not
  // go, since that stays in the row.
  from.navigation.selectOnRight = cells[2][2];
  select(0, 0);
  press(KeyCode::RightArrow);
  EXPECT_EQ(selectedName(), "c2r2");
  cells[2][2]->navigation.mode = engine::ui::NavigationMode::None;
  // The selected button has neighbours on its left, so it is its own mode that holds the selection
  // here.
  press(KeyCode::LeftArrow);
  EXPECT_EQ(selectedName(), "c2r2");
  // An element without navigation is never reached automatically either.
  cells[1][1]->navigation.mode = engine::ui::NavigationMode::None;
  select(1, 0);
  press(KeyCode::DownArrow);
  EXPECT_EQ(selectedName(), "c1r2");
}

TEST_F(NavigationTest, AHeldArrowRepeatsAfterTheDelay) {
  // A 5-wide row makes room for repeats.
  for (int col = 3; col < 6; ++col) button("x" + std::to_string(col), &grid, {static_cast<float>(col - 1) * 150, 150});
  select(0, 0);
  // The key is set directly because press() would release it after one frame and no repeat could
  // start.
  world.input().setKey(KeyCode::RightArrow, true);
  frame();  // first step at once
  EXPECT_EQ(selectedName(), "c1r0");
  for (int i = 0; i < 25; ++i) frame();  // 0.42 s: still inside the delay
  EXPECT_EQ(selectedName(), "c1r0");
  // This makes 31 frames since the first step, about 0.517 s, so the repeat at 0.5 s has come. Six
  // more reach 0.617 s, which adds only the one at 0.6 s.
  for (int i = 0; i < 6; ++i) frame();  // past 0.5 s
  EXPECT_EQ(selectedName(), "c2r0");
  for (int i = 0; i < 6; ++i) frame();  // one more every 0.1 s
  EXPECT_EQ(selectedName(), "x3");
}

// The layout group tests use the same type and table names; the unnamed namespaces keep them apart
// when both are linked into one program.
struct GroupCase {
  const char* name;
  bool outerInteractable, innerInteractable, innerIgnoresParents;
  bool clickable;
};

// The inner group's own flag must be on in any case. The outer flag counts too, unless the inner
// group ignores its parents.
const GroupCase kGroups[] = {
    {"both interactable", true, true, false, true},
    {"outer off", false, true, false, false},
    {"inner off", true, false, false, false},
    {"outer off but inner ignores it", false, true, true, true},
    {"inner off and ignoring", false, false, true, false},
};

// Built on InputFixture and not on the grid, whose middle button would share the screen centre
// with the button under test.
struct CanvasGroupCaseTest : InputFixture, ::testing::WithParamInterface<GroupCase> {};

TEST_P(CanvasGroupCaseTest, NestedGroupsDecideInteractability) {
  const GroupCase& c = GetParam();
  engine::Node& outer = element("outer", nullptr, {}, {300, 300});
  outer.addComponent<engine::ui::CanvasGroup>().interactable = c.outerInteractable;
  engine::Node& inner = element("inner", &outer, {}, {200, 200});
  auto& g = inner.addComponent<engine::ui::CanvasGroup>();
  g.interactable = c.innerInteractable;
  g.ignoreParentGroups = c.innerIgnoresParents;
  auto& b = button("b", &inner, {});
  frame();
  EXPECT_EQ(b.isInteractable(), c.clickable);
  EXPECT_EQ(b.currentState() == engine::ui::SelectionState::Disabled, !c.clickable);
  // Tries both ways to click: Return on the selection, then a pointer press and release at the
  // screen centre, where the button lies. An interactable button logs two clicks, a blocked one
  // none.
  events.setSelected(&b.node());
  press(KeyCode::Return);
  pointerAt({400, 300}, true);
  pointerAt({400, 300}, false);
  EXPECT_EQ(clicks.size(), c.clickable ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Groups, CanvasGroupCaseTest, ::testing::ValuesIn(kGroups), CaseName());

}  // namespace
