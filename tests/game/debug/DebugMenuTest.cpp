/*
 * Drives the debug menu's components with simulated input and checks the game state they change.
 * DebugWorld::click arms a ClickSource on the button's node and runs one frame, in which the
 * source raises the flag and the component reacts, so the result can be read as soon as click
 * returns. Holds and idle spans run through seconds. Progress, GameSession and Settings are
 * reached by static calls, so a value set in one step of a test is still there in the next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/core/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/debug/UIDebugActionButton.h"
#include "game/debug/UIDebugBoolValueToggle.h"
#include "game/debug/UIDebugCheatCount.h"
#include "game/debug/UIDebugFloatValueStepper.h"
#include "game/debug/UIDebugIntValueStepper.h"
#include "game/debug/UIToggleDebugMenu.h"
#include "game/records/RecordWorld.h"
#include "game/records/UIButtonState.h"

namespace {

// Counts three on from A, which relies on the letter key codes being consecutive.
constexpr engine::KeyCode kD = engine::KeyCode(int(engine::KeyCode::A) + ('d' - 'a'));

// Raises its node's click flag in the next frame, after the flags are cleared and before
// the buttons read them, as a real input source does.
class ClickSource : public engine::Component {
  CP_COMPONENT(ClickSource)
 public:
  static constexpr int kFrameOrder = -5000;
  bool armed = false;
  void update() override {
    // Disarming in the same update keeps a click to one frame; a source left armed would click
    // again in the next.
    if (armed) UIButtonState::require(node()).isClicked = true;
    armed = false;
  }
};

struct DebugWorld : testing_records::RecordWorld {
  DebugWorld() { addAll(); }
  engine::Node& node(const char* name) { return world.createNode(name, nullptr, &scene); }
  // Reuses the node's source if it has one, so repeated clicks on a button don't pile up
  // components. It runs a whole frame, so everything else in the world advances by kDt as well.
  void click(engine::Node& button) {
    auto* source = button.getComponent<ClickSource>();
    if (!source) source = &button.addComponent<ClickSource>();
    source->armed = true;
    world.frame(kDt);
  }
  void seconds(float s) {
    // Adding 0.5 rounds to the nearest frame count: 4.9 s is 49 frames even if the float division
    // lands just below 49.
    for (int i = 0; i < int(s / kDt + 0.5f); ++i) world.frame(kDt);
  }
  static constexpr float kDt = 0.1f;
};

TEST(UIToggleDebugMenu, OneLongHoldTogglesOnceAndTheGestureMustBeLetGo) {
  DebugWorld w;
  engine::Node& menu = w.node("menu");
  engine::Node& gesture = w.node("gesture");
  // Inactive while it is being set up, so the component already has its targetObject when it wakes
  // and hides the menu.
  gesture.setActive(false);
  gesture.addComponent<UIToggleDebugMenu>().targetObject = &menu;
  gesture.setActive(true);
  EXPECT_FALSE(menu.activeSelf()) << "hidden when the gesture wakes";
  auto hold = [&](bool held) {
    w.world.input().setKey(engine::KeyCode::LeftShift, held);
    w.world.input().setKey(kD, held);
  };
  hold(true);
  w.seconds(4.9f);
  EXPECT_FALSE(menu.activeSelf());
  // The same hold goes on, to 10 s in all. A toggle repeated every 5 s would have hidden the menu
  // again by now.
  w.seconds(5.1f);
  EXPECT_TRUE(menu.activeSelf()) << "a 10 s hold toggles once";
  hold(false);
  // Two frames without the keys let the component see the release; otherwise the next hold would
  // be part of the old one.
  w.seconds(0.2f);
  hold(true);
  w.seconds(5.2f);
  EXPECT_FALSE(menu.activeSelf()) << "released and held again: toggled back";
  hold(false);

  // The menu is hidden at this point, so any toggle by D alone would show it.
  w.world.input().setKey(kD, true);
  w.seconds(6);
  EXPECT_FALSE(menu.activeSelf()) << "D alone is no gesture";
  w.world.input().setKey(kD, false);
  w.world.input().setTouchCount(3);
  w.seconds(5.2f);
  EXPECT_TRUE(menu.activeSelf()) << "three fingers are";
}

TEST(UIDebugIntValueStepper, StepsWithinItsBoundsAndShowsTheValue) {
  DebugWorld w;
  engine::Node& add = w.node("add");
  engine::Node& sub = w.node("sub");
  engine::Node& text = w.node("text");
  auto& shown = text.addComponent<engine::ui::Text>();
  auto& stepper = w.node("stepper").addComponent<UIDebugIntValueStepper>();
  stepper.addButton = &add;
  stepper.subButton = &sub;
  stepper.text = &text;
  // From 0 the clicks give 4, 8 and then 12: 8 is still below 10, so a full step is added. The
  // bound decides whether a step may start, not where it ends.
  stepper.max = 10;
  stepper.min = 0;
  stepper.increment = 4;
  w.click(add);
  w.click(add);
  EXPECT_EQ(Progress::numOfFinish(), 8);
  w.click(add);
  EXPECT_EQ(Progress::numOfFinish(), 12) << "below max, one more step may pass it";
  w.click(add);
  EXPECT_EQ(Progress::numOfFinish(), 12) << "at or past max, add does nothing";
  EXPECT_EQ(shown.text(), "12");
  // Set behind the stepper's back; the frame without a click shows that the text follows the
  // value, not the clicks.
  Progress::numOfFinish(3);
  w.world.frame(DebugWorld::kDt);
  EXPECT_EQ(shown.text(), "3") << "a value changed elsewhere is shown";
  // 3 - 4 = -1 passes min, as the way up passed max, and from -1 the second click is refused.
  w.click(sub);
  w.click(sub);
  EXPECT_EQ(Progress::numOfFinish(), -1);
  w.click(sub);
  EXPECT_EQ(Progress::numOfFinish(), -1);

  // The default bounds are the type's: a step from just below them never wraps.
  stepper.min = std::numeric_limits<std::int32_t>::min();
  stepper.max = std::numeric_limits<std::int32_t>::max();
  stepper.increment = 1000;
  // One below the top, a step of 1000 would overflow a 32-bit integer. The result has to stop at
  // the type's limit, and likewise at the bottom.
  Progress::numOfFinish(std::numeric_limits<std::int32_t>::max() - 1);
  w.click(add);
  EXPECT_EQ(Progress::numOfFinish(), std::numeric_limits<std::int32_t>::max());
  Progress::numOfFinish(std::numeric_limits<std::int32_t>::min() + 1);
  w.click(sub);
  EXPECT_EQ(Progress::numOfFinish(), std::numeric_limits<std::int32_t>::min());
}

TEST(UIDebugFloatValueStepper, ShowsOneDecimalAndRefusesATimeTheRecordHasNot) {
  DebugWorld w;
  engine::Node& add = w.node("add");
  engine::Node& text = w.node("text");
  auto& shown = text.addComponent<engine::ui::Text>();
  auto& stepper = w.node("stepper").addComponent<UIDebugFloatValueStepper>();
  stepper.property = UIDebugFloatValueStepper::Property::BestSessionTime;
  stepper.addButton = &add;
  stepper.text = &text;
  // 2.25 is exact in binary and lies halfway between 2.2 and 2.3; the text takes the lower.
  stepper.increment = 2.25f;
  w.click(add);
  EXPECT_FLOAT_EQ(Progress::bestSessionTime(), 2.25f);
  EXPECT_EQ(shown.text(), "2.2");
  stepper.property = UIDebugFloatValueStepper::Property::BestTime;
  // Calls update directly, so the exception goes straight to the test without passing through the
  // frame loop.
  EXPECT_THROW(stepper.update(), std::out_of_range);
}

TEST(UIDebugActionButton, FinishSessionOnlyFromPlayAndUnknownActionsFail) {
  DebugWorld w;
  auto& button = w.node("finish").addComponent<UIDebugActionButton>();
  button.action = UIDebugActionButton::Action::FinishSession;
  // In these scenes perform must leave the scene as it is, without an error.
  for (GameScene scene : {GameScene::EndVideo, GameScene::EndScore, GameScene::EndUnlock, GameScene::Finished}) {
    GameSession::gameScene(scene);
    button.perform();
    EXPECT_EQ(GameSession::gameScene(), scene);
  }
  GameSession::gameScene(GameScene::Game);
  w.click(button.node());
  EXPECT_EQ(GameSession::gameScene(), GameScene::EndVideo);

  // A cast gives a value outside the named actions; it has to throw, not pass silently.
  button.action = UIDebugActionButton::Action(7);
  EXPECT_THROW(button.perform(), std::out_of_range);
}

TEST(UIDebugBoolValueToggle, AClickInvertsTheFlagAndTheCheatCountNeedsTheGameScene) {
  DebugWorld w;
  auto& toggle = w.node("exhibition").addComponent<UIDebugBoolValueToggle>();
  toggle.property = UIDebugBoolValueToggle::Property::ExhibitionMode;
  w.click(toggle.node());
  EXPECT_TRUE(Settings::exhibitionMode());
  // Three frames, an odd number: a click flag that stayed up would flip the setting three times
  // and leave it false.
  w.seconds(0.3f);
  EXPECT_TRUE(Settings::exhibitionMode()) << "no click, no change";
  w.click(toggle.node());
  EXPECT_FALSE(Settings::exhibitionMode());

  auto& cheat = w.node("cheat").addComponent<UIDebugCheatCount>();
  EXPECT_NO_THROW(w.click(cheat.node())) << "no schedule in this world: nothing happens";
}

}  // namespace
