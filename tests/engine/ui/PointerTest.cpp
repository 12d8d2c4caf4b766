#include <gtest/gtest.h>

#include "InputFixture.h"

using namespace ui_test;
using engine::ui::SelectionState;
using Clicks = std::vector<std::string>;

namespace {

// Two buttons side by side: "a" left of the centre, "b" right of it.
struct PointerTest : InputFixture {
  engine::ui::Button& a = button("a", nullptr, {-100, 0});
  engine::ui::Button& b = button("b", nullptr, {100, 0});
  static constexpr Vec2 kOnA{300, 300}, kOnB{500, 300}, kOnNothing{400, 500};
  PointerTest() { frame(); }
};

struct GestureCase {
  const char* name;
  Vec2 pressAt, releaseAt;
  Clicks expected;
};

const GestureCase kGestures[] = {
    {"press and release on the same button", PointerTest::kOnA, PointerTest::kOnA, {"a"}},
    {"release on another button", PointerTest::kOnA, PointerTest::kOnB, {}},
    {"release off every button", PointerTest::kOnA, PointerTest::kOnNothing, {}},
    {"press off, release on a button", PointerTest::kOnNothing, PointerTest::kOnB, {}},
};

struct GestureTest : PointerTest, ::testing::WithParamInterface<GestureCase> {};

TEST_P(GestureTest, ClicksNeedPressAndReleaseOnTheSameButton) {
  pointerAt(GetParam().pressAt, true);
  pointerAt(GetParam().releaseAt, true);  // dragged over while held
  pointerAt(GetParam().releaseAt, false);
  EXPECT_EQ(clicks, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Pointer, GestureTest, ::testing::ValuesIn(kGestures), CaseName());

TEST_F(PointerTest, HoverPressAndSelectionStates) {
  pointerAt(kOnA, false);
  EXPECT_EQ(events.hovered(), &a);
  EXPECT_EQ(a.currentState(), SelectionState::Highlighted);
  EXPECT_EQ(b.currentState(), SelectionState::Normal);
  pointerAt(kOnA, true);
  EXPECT_EQ(a.currentState(), SelectionState::Pressed);
  EXPECT_EQ(selectedName(), "a");  // a press selects what it lands on
  pointerAt(kOnNothing, true);
  EXPECT_EQ(a.currentState(), SelectionState::Selected);  // held, but the pointer left it
  pointerAt(kOnNothing, false);
  pointerAt(kOnNothing, true);
  EXPECT_EQ(selectedName(), "");  // pressing on nothing clears the selection
  EXPECT_EQ(events.hovered(), nullptr);
}

TEST_F(PointerTest, APressedNonInteractableButtonDoesNotClick) {
  a.interactable = false;
  pointerAt(kOnA, true);
  pointerAt(kOnA, false);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(a.currentState(), SelectionState::Disabled);
}

TEST_F(PointerTest, SelectedButtonsGrowAndAreTinted) {
  events.setSelected(&a.node());
  for (int i = 0; i < 10; ++i) frame();  // past the 0.1 s transition
  EXPECT_FLOAT_EQ(rectOf(a.node()).transitionScale, a.transition.selectedScale);
  EXPECT_GT(a.transition.selectedScale, 1.0f);
  EXPECT_EQ(a.targetGraphic->tint, a.transition.selectedColor);
  EXPECT_FLOAT_EQ(rectOf(b.node()).transitionScale, 1.0f);
  // Halfway through the ease back the scale lies between the two.
  events.setSelected(nullptr);
  world.frame(0.05f);
  const float mid = rectOf(a.node()).transitionScale;
  EXPECT_GT(mid, 1.0f);
  EXPECT_LT(mid, a.transition.selectedScale);
}

TEST_F(PointerTest, DestroyingThePressedAndSelectedButtonLeavesNoDanglingState) {
  pointerAt(kOnA, true);
  EXPECT_EQ(selectedName(), "a");
  world.destroy(a.node());
  frame();  // removed at the end of this frame, while the pointer is still held
  pointerAt(kOnA, false);
  EXPECT_EQ(events.currentSelected(), nullptr);
  EXPECT_EQ(events.hovered(), nullptr);
  press(engine::KeyCode::Return);
  pointerAt(kOnB, true);
  pointerAt(kOnB, false);
  EXPECT_EQ(clicks, (Clicks{"b"}));
}

// The game clears its click flags at frame order -9999 and reads them from 0 on: a click from
// the toolkit must fall between, so every reader sees it in exactly one frame.
struct ClickFlag {
  bool clicked = false;
  std::vector<bool> seen;
};
class FlagClear : public engine::Component {
  CP_COMPONENT(FlagClear)
 public:
  static constexpr int kFrameOrder = -9999;
  explicit FlagClear(ClickFlag& f) : flag(f) {}
  void update() override { flag.clicked = false; }
  ClickFlag& flag;
};
class FlagRead : public engine::Component {
  CP_COMPONENT(FlagRead)
 public:
  explicit FlagRead(ClickFlag& f) : flag(f) {}
  void update() override { flag.seen.push_back(flag.clicked); }
  ClickFlag& flag;
};

TEST_F(PointerTest, ClicksArriveAfterTheFlagsClearAndBeforeTheirReaders) {
  ClickFlag flag;
  engine::Node& n = world.createNode("flags", nullptr, &scene);
  n.addComponent<FlagRead>(flag);
  n.addComponent<FlagClear>(flag);
  a.onClick.addListener([&flag] { flag.clicked = true; });
  frame();
  events.setSelected(&a.node());
  press(engine::KeyCode::Return);
  pointerAt(kOnA, true);
  pointerAt(kOnA, false);
  frame();
  EXPECT_EQ(flag.seen, (std::vector<bool>{false, true, false, false, true, false}));
}

}  // namespace
