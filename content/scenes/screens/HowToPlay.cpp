/*
 * Adds a help panel to a menu card and a round toggle to its heading that opens and closes it.
 * addHowToPlay builds the hidden panel first, since the covered rows, the screen and the toggle
 * all refer to it. The panel's own active state is what counts: a click flips it, and the toggle's
 * look and the rows' interactivity follow from it.
 */
#include "content/scenes/screens/HowToPlay.h"

#include "content/scenes/screens/ScreenKit.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/display/UIEnableLayoutElementOnLargeScreen.h"
#include "game/play/InputMode.h"
#include "game/records/UIButtonState.h"
#include "game/ui/ActivateTargetObject.h"
#include "game/ui/ActivateWithInputMode.h"
#include "game/ui/DisableUIInteractivityIfObjectIsActive.h"
#include "game/ui/IsActive.h"
#include "game/ui/SelectionFeedback.h"
#include "game/ui/UIButtonSound.h"
#include "game/ui/UIButtonStateFromUIToggle.h"
#include "game/ui/UIDisableTargetOnDisable.h"
#include "game/ui/UIToggleIsOnFromObjectActive.h"
#include "game/ui/UIToggleObjectOnClick.h"

namespace screens {

namespace {

constexpr float kInset = 16;
constexpr float kTitleHeight = 48;
constexpr float kTextSize = 26;

engine::Node& line(engine::Node& lines, const char* name, const char* key, float height) {
  engine::Node& node = element(lines, name, {0.5f, 0.5f}, {0.5f, 0.5f});
  // The lines share what room the card has beyond their own, so none shrinks its words early.
  auto& size = node.addComponent<engine::ui::LayoutElement>();
  // The preferred height is the line's base; the equal flexible share then splits the spare height
  // evenly among the lines shown.
  size.preferredHeight = height;
  size.flexibleHeight = 1;
  localizedLabel(node, key, kTextSize, Palette::kText);
  return node;
}

// Room between the paragraphs where the screen has the pixels for it; none in a small window,
// where the lines keep together.
void gap(engine::Node& lines, const char* name) {
  engine::Node& node = element(lines, name, {0.5f, 0.5f}, {0.5f, 0.5f});
  node.addComponent<engine::ui::LayoutElement>().preferredHeight = 16;
  node.addComponent<UIEnableLayoutElementOnLargeScreen>();
}

// The lines that name the input: each shown only in its input mode (a hidden line takes no room).
void forInputMode(engine::Node& panel, InputMode mode, const char* name, std::initializer_list<engine::Node*> shown) {
  // The condition sits beside the lines, since a line that hid itself could not show itself again.
  // Each line gets an ActivateTargetObject of its own on this one node.
  engine::Node& condition = fill(panel, name);
  condition.addComponent<IsActive>();
  condition.addComponent<ActivateWithInputMode>().inputMode = mode;
  for (engine::Node* node : shown) condition.addComponent<ActivateTargetObject>().targetObject = node;
}

// The height is the card's less top and kInset, and the centre moves by half their difference.
// With top = 100 the panel is 116 shorter than the card and 42 lower, so it starts 100 below the
// card's top and ends 16 above its bottom.
engine::Node& howToPlayPanel(engine::Node& card, float top) {
  // Stretched over the card below `top`; it catches the taps meant for the rows it covers.
  engine::Node& panelNode =
      element(card, "HowToPlay", {0, 0}, {1, 1}, {0, (kInset - top) / 2}, {-2 * 40, -(top + kInset)});
  // Keeps the panel out of a layout group on the card, which would otherwise place it as one more
  // row.
  panelNode.addComponent<engine::ui::LayoutElement>().ignoreLayout = true;
  panelNode.setActive(false);
  panel(panelNode, Palette::kWhite, 30);

  engine::Node& title = element(panelNode, "HowToPlayTitle", {0, 1}, {1, 1}, {0, -8}, {-32, kTitleHeight}, {0.5f, 1});
  localizedLabel(title, "howto_title", 34, Palette::kText, engine::ui::TextAnchor::MiddleCenter,
                 UILocalizedFont::Style::Title);

  engine::Node& lines = element(panelNode, "HowToPlayLines", {0, 0}, {1, 1}, {0, -(kTitleHeight + 8) / 2},
                                {-48, -(kTitleHeight + 8 + kInset)});
  auto& layout = lines.addComponent<engine::ui::VerticalLayoutGroup>();
  layout.childControlWidth = layout.childControlHeight = true;
  layout.childForceExpandWidth = true;
  // Forced expansion would stretch the gaps as well as the lines.
  layout.childForceExpandHeight = false;
  // One line of each input pair shows at a time, so the lines ask for 76 + 76 + 52 = 204, or 236
  // with both gaps.
  engine::Node& holdKeys = line(lines, "HowToHoldKeyboard", "howto_hold_keyboard", 76);
  engine::Node& holdTouch = line(lines, "HowToHoldTouch", "howto_hold_touch", 76);
  gap(lines, "HowToPlayGap1");
  line(lines, "HowToVisitors", "howto_visitors", 76);
  gap(lines, "HowToPlayGap2");
  engine::Node& menuKeys = line(lines, "HowToMenuKeyboard", "howto_menu_keyboard", 52);
  engine::Node& menuTouch = line(lines, "HowToMenuTouch", "howto_menu_touch", 52);
  forInputMode(panelNode, InputMode::Keyboard, "WithKeyboard", {&holdKeys, &menuKeys});
  forInputMode(panelNode, InputMode::Pointer, "WithPointer", {&holdTouch, &menuTouch});
  return panelNode;
}

}  // namespace

engine::Node& addHowToPlay(engine::Node& screen, engine::Node& card, engine::Node& heading, float top,
                           std::initializer_list<engine::Node*> covered) {
  engine::Node& help = howToPlayPanel(card, top);
  for (engine::Node* row : covered) {
    // The group spans the whole row, so the buttons under the panel cannot be used while it hides
    // them.
    row->addComponent<engine::ui::CanvasGroup>();
    row->addComponent<DisableUIInteractivityIfObjectIsActive>().target = &help;
  }
  // Leaving the screen closes the panel, so the screen does not come back with its rows covered.
  screen.addComponent<UIDisableTargetOnDisable>().target = &help;

  // A round "?" that turns coral while the panel shows.
  engine::Node& toggleNode = element(heading, "HowToPlayToggle", {1, 0.5f}, {1, 0.5f}, {-32, 0}, {64, 64});
  panel(toggleNode, Palette::kWhite, 32);
  auto& on = panel(fill(toggleNode, "HowToPlayToggleOn"), Palette::kCoral, 32);
  on.raycastTarget = false;
  label(fill(toggleNode, "HowToPlayToggleMark", 4), 40, Palette::kText).setText("?");
  auto& toggle = toggleNode.addComponent<engine::ui::Toggle>();
  toggle.graphic = &on;
  // The button state has to be on the node before the component that fills it from the toggle.
  UIButtonState::require(toggleNode);
  toggleNode.addComponent<UIButtonStateFromUIToggle>();
  toggleNode.addComponent<UIButtonSound>();
  toggleNode.addComponent<SelectionFeedback>();
  toggleNode.addComponent<UIToggleObjectOnClick>().targetObject = &help;
  // The toggle reads its value back from the panel, so it also goes off when the panel is closed
  // by something other than a click.
  toggleNode.addComponent<UIToggleIsOnFromObjectActive>().targetObject = &help;
  return toggleNode;
}

}  // namespace screens
