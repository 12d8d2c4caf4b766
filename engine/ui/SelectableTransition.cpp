/*
 * Maps a selectable's state to the tint and the scale it eases towards, in two parallel switches
 * that both need a case for a new state.
 */
#include "engine/ui/SelectableTransition.h"

namespace engine::ui {

render::Color SelectableTransition::colorFor(SelectionState state) const {
  switch (state) {
    case SelectionState::Highlighted: return highlightedColor;
    case SelectionState::Pressed: return pressedColor;
    case SelectionState::Selected: return selectedColor;
    case SelectionState::Disabled: return disabledColor;
    // Normal shares the return below with values outside the enum; without a default label, a
    // compiler can still warn about an unhandled state.
    case SelectionState::Normal: break;
  }
  return normalColor;
}

float SelectableTransition::scaleFor(SelectionState state) const {
  switch (state) {
    case SelectionState::Highlighted: return highlightedScale;
    case SelectionState::Pressed: return pressedScale;
    case SelectionState::Selected: return selectedScale;
    case SelectionState::Disabled: return disabledScale;
    case SelectionState::Normal: break;
  }
  return normalScale;
}

}  // namespace engine::ui
