/*
 * Drives toggles through simulated pointer and key input and checks their value, the tint of their
 * graphic and the change events they send. Listeners write every notification into one shared list
 * as a name plus a sign, so a single comparison at the end proves both which events fired and in
 * what order.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace ui_test;
using engine::ui::Toggle;

namespace {

struct ToggleTest : InputFixture {
  std::vector<std::string> changes;
  Toggle& toggle(const std::string& name, Vec2 centre) {
    engine::Node& n = element(name, nullptr, centre);
    n.addComponent<engine::ui::Image>();
    auto& t = n.addComponent<Toggle>();
    t.onValueChanged.addListener([this, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
    return t;
  }
};

TEST_F(ToggleTest, ClickAndSubmitFlipTheValueAndNotify) {
  Toggle& t = toggle("t", {});
  engine::Node& check = element("check", &t.node(), {}, {20, 20});
  t.graphic = &check.addComponent<engine::ui::Image>();
  frame();
  EXPECT_EQ(t.graphic->tint.a, 0.0f);
  pointerAt({400, 300}, true);
  pointerAt({400, 300}, false);
  EXPECT_TRUE(t.isOn());
  EXPECT_EQ(t.graphic->tint.a, 1.0f);
  events.setSelected(&t.node());
  press(engine::KeyCode::Return);
  EXPECT_FALSE(t.isOn());
  t.setIsOn(false);  // no change, no event
  // Changes the value but adds nothing to the list, which is why only two entries are expected
  // below.
  t.setIsOnWithoutNotify(true);
  EXPECT_TRUE(t.isOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"t+", "t-"}));
}

TEST_F(ToggleTest, AGroupKeepsOneOn) {
  auto& group = element("group").addComponent<engine::ui::ToggleGroup>();
  Toggle& a = toggle("a", {-150, 0});
  Toggle& b = toggle("b", {150, 0});
  a.setGroup(&group);
  b.setGroup(&group);
  a.setIsOn(true);
  b.setIsOn(true);
  EXPECT_FALSE(a.isOn());
  EXPECT_TRUE(b.isOn());
  b.setIsOn(false);  // the last one on stays on
  EXPECT_TRUE(b.isOn());
  group.allowSwitchOff = true;
  b.setIsOn(false);
  EXPECT_FALSE(b.isOn());
  // Turning b on switches a off before b reports itself, and the refused switch-off of b leaves no
  // entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"a+", "a-", "b+", "b-"}));
}

}  // namespace
