#include "content/scenes/screens/DebugMenu.h"

#include <string>

#include "content/scenes/screens/ScreenKit.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/flow/DeactivateOnSaveScene.h"
#include "game/ui/UIForceShowMouseCursor.h"
#include "game/ui/UITextFromObjectName.h"
#include "game/ui/UIVersionString.h"
#include "game/debug/UIDebugActionButton.h"
#include "game/debug/UIDebugBoolValueToggle.h"
#include "game/debug/UIDebugCheatCount.h"
#include "game/debug/UIDebugFloatValueStepper.h"
#include "game/debug/UIDebugIntValueStepper.h"
#include "game/debug/UIToggleDebugMenu.h"

namespace screens {
namespace {

constexpr float kRow = 58;
constexpr std::uint32_t kDebugAccent = 0xB8A7E8;  // lavender: a screen no player is meant to see

// A caption, a minus button, the value and a plus button on one row at height y of the card.
// The row is named after the record it edits and its caption shows that name, so what a tester
// reads on screen is what the scene's trace calls it.
template <class Stepper>
Stepper& stepperRow(engine::Node& card, const std::string& name, float y) {
  engine::Node& row = element(card, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {900, kRow});
  engine::Node& caption = element(row, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {-330, 0}, {280, kRow});
  label(caption, 28, Palette::kText, engine::ui::TextAnchor::MiddleLeft);
  caption.addComponent<UITextFromObjectName>().nameObject = &row;
  engine::Node& sub = plainButton(row, "Sub", "\u2212", {-110, 0}, {70, kRow - 6}, Palette::kWhite);
  engine::Node& value = element(row, "Value", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, kRow});
  label(value, 28, Palette::kText);
  engine::Node& add = plainButton(row, "Add", "+", {110, 0}, {70, kRow - 6}, Palette::kWhite);
  auto& stepper = row.addComponent<Stepper>();
  stepper.addButton = &add;
  stepper.subButton = &sub;
  stepper.text = &value;
  return stepper;
}

void toggleRow(engine::Node& card, const std::string& caption, UIDebugBoolValueToggle::Property property, float y) {
  engine::Node& b = plainButton(card, caption, caption, {350, y}, {300, kRow - 6}, Palette::kWhite);
  b.addComponent<UIDebugBoolValueToggle>().property = property;
  // The check mark in the button's left end, shown while the value is on.
  engine::Node& box = element(b, "Box", {0, 0.5f}, {0, 0.5f}, {30, 0}, {28, 28});
  panel(box, Palette::kText, 6, 0.25f);
  engine::Node& mark = element(box, "Mark", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {18, 18});
  auto& check = panel(mark, kDebugAccent, 4);
  auto& toggle = box.addComponent<engine::ui::Toggle>();
  toggle.interactable = false;
  toggle.graphic = &check;
}

void actionButton(engine::Node& card, const std::string& caption, UIDebugActionButton::Action action, float y) {
  plainButton(card, caption, caption, {350, y}, {300, kRow - 6}, Palette::kWhite).addComponent<UIDebugActionButton>().action =
      action;
}

void cheatButton(engine::Node& card, int count, float x, float y) {
  const std::string caption = "+" + std::to_string(count);
  plainButton(card, "Count" + caption, caption, {x, y}, {120, kRow - 6}, Palette::kWhite)
      .addComponent<UIDebugCheatCount>()
      .count = count;
}

}  // namespace

void buildDebugMenu(engine::Node& canvas) {
  engine::Node& menu = fill(canvas, "DebugMenu");
  // Never saved shown: a player must not meet it by accident.
  menu.addComponent<DeactivateOnSaveScene>();
  // A tool for the mouse: the cursor shows while it is open, whatever the input mode, and the
  // pointer works it through a raycaster of its own (the screens' one is off in keyboard mode).
  menu.addComponent<UIForceShowMouseCursor>();
  menu.addComponent<engine::ui::Canvas>();
  menu.addComponent<engine::ui::GraphicRaycaster>();
  panel(fill(menu, "Dim"), Palette::kText, 0, 0.55f);
  engine::Node& card = element(menu, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1120, 560});
  panel(card, Palette::kCream, 36);
  engine::Node& heading = element(card, "Heading", {0.5f, 1}, {0.5f, 1}, {0, -16}, {600, 64}, {0.5f, 1});
  label(heading, 40, Palette::kText).setText("Debug");
  panel(element(card, "Accent", {0.5f, 1}, {0.5f, 1}, {0, -84}, {160, 6}, {0.5f, 1}), kDebugAccent, 3);

  float y = 160;
  using Int = UIDebugIntValueStepper;
  using Float = UIDebugFloatValueStepper;
  stepperRow<Int>(card, "Finishes", y).property = Int::Property::NumOfFinish;
  stepperRow<Int>(card, "Total count", y -= kRow + 8).property = Int::Property::TotalScore;
  stepperRow<Int>(card, "Best count", y -= kRow + 8).property = Int::Property::BestSessionScore;
  auto& total = stepperRow<Float>(card, "Total time", y -= kRow + 8);
  total.property = Float::Property::TotalTime;
  total.increment = 60;
  auto& best = stepperRow<Float>(card, "Best time", y -= kRow + 8);
  best.property = Float::Property::BestSessionTime;
  best.increment = 10;
  y -= kRow + 24;
  label(element(card, "CountLabel", {0.5f, 0.5f}, {0.5f, 0.5f}, {-400, y}, {140, kRow}), 28, Palette::kText,
        engine::ui::TextAnchor::MiddleLeft)
      .setText("Count");
  cheatButton(card, 1, -260, y);
  cheatButton(card, 10, -130, y);
  cheatButton(card, 100, 0, y);
  cheatButton(card, 1000, 130, y);

  float right = 160;
  toggleRow(card, "Buddha found", UIDebugBoolValueToggle::Property::Hotoke, right);
  toggleRow(card, "Exhibition", UIDebugBoolValueToggle::Property::ExhibitionMode, right -= kRow + 8);
  using Action = UIDebugActionButton::Action;
  actionButton(card, "Finish session", Action::FinishSession, right -= kRow + 24);
  actionButton(card, "Restart game", Action::RestartGame, right -= kRow + 8);
  actionButton(card, "New visitors", Action::RefreshCharacters, right -= kRow + 8);
  actionButton(card, "Reset everything", Action::ResetEverything, right -= kRow + 8);

  // Which build a tester is looking at: the version and the revision it was built from.
  engine::Node& version = element(card, "Version", {0.5f, 0}, {0.5f, 0}, {0, 14}, {800, 40}, {0.5f, 0});
  label(version, 24, Palette::kText);
  version.addComponent<UIVersionString>();

  // The gesture lives beside the menu, so hiding the menu does not stop it.
  canvas.addComponent<UIToggleDebugMenu>().targetObject = &menu;
}

}  // namespace screens
