// Keeping one element of a menu selected in keyboard mode, and the selection's pulse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "game/audio/SoundTestKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UIScrollWithKeyboard.h"
#include "game/play/GamePlatform.h"
#include "game/play/InputManager.h"
#include "game/records/GameUIStateShared.h"
#include "game/ui/AutoSelectable.h"
#include "game/ui/DisableUIInteractivityIfObjectIsActive.h"
#include "game/ui/SelectionFeedback.h"
#include "game/ui/UIMenuButtonEnabler.h"
#include "game/ui/UISelectButton.h"

namespace {

// The selection sound needs the game's sounds.
struct MenuWorld : sound_test::SoundWorld {
  // Builds what keyboard selection depends on: platform, input mode, event system and shared
  // flags. The menu stays inactive so that a test can add its items first and then open it. The
  // default LinuxPlayer plays with the keyboard; passing Android gives pointer mode.
  explicit MenuWorld(engine::RuntimePlatform p = engine::RuntimePlatform::LinuxPlayer) {
    world.createNode("GamePlatform", nullptr, &scene).addComponent<GamePlatform>().platform = p;
    world.createNode("InputManager", nullptr, &scene).addComponent<InputManager>();
    events = &world.createNode("EventSystem", nullptr, &scene).addComponent<engine::ui::EventSystem>();
    world.createNode("Flags", nullptr, &scene).addComponent<GameUIStateShared>();
    menu.setActive(false);
    select = &menu.addComponent<UISelectButton>();
    reset();
  }
  // Adds a candidate for the automatic selection; the lowest priority among the shown ones wins.
  engine::Node& item(const char* name, int priority) {
    engine::Node& n = world.createNode(name, &menu, &scene);
    n.addComponent<AutoSelectable>().selectionPriority = priority;
    return n;
  }
  void frame(float dt = 1.0f / 60) { world.frame(dt); }
  // Names, so that a failure says which element it found.
  std::string selected() const { return events->currentSelected() ? events->currentSelected()->name() : "none"; }

  // How often the selection sound played since the last call.
  int selectSounds() {
    int n = 0;
    // Taking the operations also empties the list, which is why a later call counts only new
    // sounds.
    for (const std::string& op : takeSoundOps()) n += op == "oneShot menu_select";
    return n;
  }

  engine::ui::EventSystem* events = nullptr;
  engine::Node& menu = world.createNode("Menu", nullptr, &scene);
  UISelectButton* select = nullptr;
};

TEST(UISelectButtonTest, OpeningSelectsTheLowestPriorityOfTheShownElementsAndKeepsTheSelectionInside) {
  MenuWorld w;
  w.item("Third", 3);
  w.item("First", 1);
  // Its priority 0 would beat "First" if hidden elements were considered.
  w.item("Hidden", 0).setActive(false);  // hidden elements are no candidates
  engine::Node& second = w.item("Second", 2);
  engine::Node& outside = w.world.createNode("Outside", nullptr, &w.scene);
  w.menu.setActive(true);
  w.frame();
  EXPECT_EQ(w.selected(), "First");
  // Further frames with an unchanged selection must not repeat the sound.
  w.frame();
  w.frame();
  EXPECT_EQ(w.selectSounds(), 1) << "heard once on opening";

  w.events->setSelected(&second);  // the arrows moved inside the menu: kept
  w.frame();
  w.frame();
  EXPECT_EQ(w.selected(), "Second");
  EXPECT_EQ(w.selectSounds(), 1) << "and once on moving";
  // The menu has taken over the new selection as its own. This is the element it returns to when
  // the selection is moved outside.
  EXPECT_EQ(w.select->selectedObject->name(), "Second");

  w.events->setSelected(&outside);  // moved out: pulled back
  w.frame();
  EXPECT_EQ(w.selected(), "Second");
}

TEST(UISelectButtonTest, ClosingClearsTheSelectionAndReopensOnTheFirstOrWithKeepSelectedOnTheLast) {
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "keepSelected" : "searches again");
    MenuWorld w;
    w.select->keepSelected = keep;
    w.item("First", 1);
    engine::Node& second = w.item("Second", 2);
    w.menu.setActive(true);
    w.frame();
    w.events->setSelected(&second);
    w.frame();
    w.menu.setActive(false);
    // No frame has run since the menu was hidden, so the selection must be cleared during
    // deactivation itself.
    EXPECT_EQ(w.selected(), "none");
    w.menu.setActive(true);
    w.frame();
    // Without keepSelected the search runs again and priority 1 wins; with it, the element
    // selected at closing comes back.
    EXPECT_EQ(w.selected(), keep ? "Second" : "First");
  }
}

TEST(UISelectButtonTest, InPointerModeThereIsNoSelection) {
  MenuWorld w(engine::RuntimePlatform::Android);
  engine::Node& first = w.item("First", 1);
  w.menu.setActive(true);
  w.frame();
  EXPECT_EQ(w.selected(), "none");
  // Even a selection made directly in the event system is dropped by the next frame, and without a
  // sound.
  w.events->setSelected(&first);
  w.frame();
  EXPECT_EQ(w.selected(), "none");
  EXPECT_EQ(w.selectSounds(), 0);
}

TEST(SelectionFeedbackTest, TheSelectedElementPulsesOnUnscaledTimeAndSettlesWhenTheSelectionLeaves) {
  MenuWorld w;
  w.world.time().timeScale = 0;  // paused: the pulse goes on
  engine::Node& button = w.item("Button", 1);
  auto& feedback = button.addComponent<SelectionFeedback>();
  w.menu.setActive(true);
  // Both start at the resting scale of 1, so the checks below pass only if the pulse really goes
  // above and below it during the 120 frames, about two seconds.
  float lowest = 1, highest = 1;
  for (int i = 0; i < 120; ++i) {
    w.frame();
    lowest = std::min(lowest, button.localScale.x);
    highest = std::max(highest, button.localScale.x);
  }
  EXPECT_EQ(w.selected(), "Button");
  // The peaks must reach at least 80 % of the amplitude on either side, and the upper one must
  // stay under 150 %. The exact height is left open because the spring overshoots.
  EXPECT_GT(highest, 1 + 0.8f * feedback.amplitude);
  EXPECT_LT(lowest, 1 - 0.8f * feedback.amplitude);
  EXPECT_LT(highest, 1 + 1.5f * feedback.amplitude) << "the spring overshoots a little, not much";

  // Closing the menu takes the selection away. After 180 frames, about three seconds, the scale
  // has to be back at 1 so that no stretched button remains.
  w.menu.setActive(false);
  for (int i = 0; i < 180; ++i) w.frame();
  EXPECT_NEAR(button.localScale.x, 1, 0.001f);
}

TEST(MenuStateTest, TheMenuButtonHidesWhileTheMenuIsBlockedAndAnOpenDialogFreezesTheMenuBeneath) {
  MenuWorld w;
  engine::Node& corner = w.world.createNode("MenuButton", nullptr, &w.scene);
  // The enabler has a node of its own, which stays active while the button it controls is hidden
  // and can therefore show it again.
  w.world.createNode("Enabler", nullptr, &w.scene).addComponent<UIMenuButtonEnabler>().menuButton = &corner;
  engine::Node& dialog = w.world.createNode("Dialog", nullptr, &w.scene);
  dialog.setActive(false);
  auto& group = w.menu.addComponent<engine::ui::CanvasGroup>();
  w.menu.addComponent<DisableUIInteractivityIfObjectIsActive>().target = &dialog;
  w.item("First", 1);
  w.menu.setActive(true);
  // The rows run one after another in the same world, and the last repeats the first to show that
  // both effects are undone. blockMenu hides only the corner button and leaves the open menu
  // usable; an open dialog does the opposite.
  struct Case {
    bool blockMenu, dialogOpen;
    bool buttonShown, menuTakesInput;
  } cases[] = {{false, false, true, true}, {true, false, false, true}, {false, true, true, false}, {false, false, true, true}};
  for (const Case& c : cases) {
    GameUIStateShared::instance->blockMenu = c.blockMenu;
    dialog.setActive(c.dialogOpen);
    // Two frames let the change pass through all the components involved before the state is read.
    w.frame();
    w.frame();
    EXPECT_EQ(corner.activeSelf(), c.buttonShown) << c.blockMenu << c.dialogOpen;
    EXPECT_EQ(group.interactable, c.menuTakesInput) << c.blockMenu << c.dialogOpen;
    // Freezing the menu also disables its UISelectButton, so the selection is cleared and nothing
    // keeps pulling it back beneath the dialog.
    EXPECT_EQ(w.select->enabled(), c.menuTakesInput) << c.blockMenu << c.dialogOpen;
    EXPECT_EQ(w.selected() != "none", c.menuTakesInput) << c.blockMenu << c.dialogOpen;
  }
}

}  // namespace

namespace {

TEST(UIScrollWithKeyboardTest, TheArrowsEaseTheScrollVelocityAndBothTogetherStopIt) {
  struct Case {
    const char* name;
    bool up, down;
    float velocityY;  // where the velocity settles
  } cases[] = {{"up scrolls the view up", true, false, -300},
               {"down scrolls it down", false, true, 300},
               {"both cancel", true, true, 0},
               {"neither", false, false, 0}};
  for (const Case& c : cases) {
    MenuWorld w;
    engine::Node& view = w.world.createNode("View", nullptr, &w.scene);
    engine::ui::RectTransform::require(view);
    auto& scroll = view.addComponent<engine::ui::ScrollRect>();
    scroll.inertia = false;  // only the keys move the velocity here
    // Starting at 50, which is no case's final value, makes every case change, so even "neither"
    // has to ease down to 0.
    scroll.setVelocity({0, 50});
    view.addComponent<UIScrollWithKeyboard>().scrollSpeed = 300;
    w.world.input().setKey(engine::KeyCode::UpArrow, c.up);
    w.world.input().setKey(engine::KeyCode::DownArrow, c.down);
    w.frame(0.05f);
    // After a single step of 0.05 s the velocity must still be on its way.
    EXPECT_NE(scroll.velocity().y, c.velocityY) << c.name << ": eases, does not jump";
    // Another 60 steps make three seconds with the keys still held, enough to come within 0.5 of
    // the final velocity.
    for (int i = 0; i < 60; ++i) w.frame(0.05f);
    EXPECT_NEAR(scroll.velocity().y, c.velocityY, 0.5f) << c.name;
  }
}

}  // namespace
