#pragma once
#include "engine/render/Color.h"

// How a selectable element looks in each of its states: a tint of its target graphic and a
// scale of its rectangle (buttons grow slightly when selected), eased over fadeDuration
// seconds of unscaled time.
namespace engine::ui {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct SelectableTransition {
  render::Color normalColor{1, 1, 1, 1};
  render::Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  render::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  render::Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  render::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float normalScale = 1;
  float highlightedScale = 1.03f;
  float pressedScale = 0.97f;
  float selectedScale = 1.06f;
  float disabledScale = 1;
  float fadeDuration = 0.1f;

  render::Color colorFor(SelectionState state) const;
  float scaleFor(SelectionState state) const;
};

}  // namespace engine::ui
