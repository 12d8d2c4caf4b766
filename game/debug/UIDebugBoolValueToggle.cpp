/*
 * Reads the chosen flag each frame, inverts it on a click, shows it on the toggle and writes it
 * back.
 */
#include "game/debug/UIDebugBoolValueToggle.h"

#include <stdexcept>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Toggle.h"
#include "game/records/Progress.h"
#include "game/records/Settings.h"
#include "game/records/UIButtonState.h"

void UIDebugBoolValueToggle::update() {
  bool value = false;
  switch (property) {
    case Property::Hotoke: value = Progress::hotokeFound(); break;
    case Property::ExhibitionMode: value = Settings::exhibitionMode(); break;
    default:
      throw std::out_of_range("UIDebugBoolValueToggle: no property " + std::to_string(static_cast<std::int32_t>(property)));
  }
  // The click is applied before the toggle is set and the flag stored, so both get the new value
  // in the same frame.
  if (UIButtonState::clicked(node())) value = !value;
  // The check mark: a toggle on the node or below it.
  if (auto* toggle = node().getComponentInChildren<engine::ui::Toggle>()) toggle->setIsOnWithoutNotify(value);
  if (property == Property::Hotoke)
    Progress::hotokeFound(value);
  else
    Settings::exhibitionMode(value);
}
