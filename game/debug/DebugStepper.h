#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/Text.h"
#include "game/records/UIButtonState.h"

// What the integer and the float steppers share: one step up or down per click, within
// min..max as the debug menu has it (a step that starts below max may pass it by less than a
// step, but never beyond what the value's type holds), the value written back every frame and
// shown in the text node when it changes.
namespace debug_stepper {

template <class T>
T stepped(T v, T min, T max, T increment, bool add, bool sub) {
  if constexpr (std::is_integral_v<T>) {
    if (add && v < max && __builtin_add_overflow(v, increment, &v)) v = std::numeric_limits<T>::max();
    if (sub && v > min && __builtin_sub_overflow(v, increment, &v)) v = std::numeric_limits<T>::lowest();
  } else {
    if (add && v < max) v += increment;
    if (sub && v > min) v -= increment;
  }
  return v;
}

inline bool clicked(const engine::Ref<engine::Node>& button) {
  const engine::Node* n = button.get();
  return n && UIButtonState::clicked(*n);
}

// Rewrites the text only when the shown value changes, so an open menu allocates nothing.
template <class T>
void show(const engine::Ref<engine::Node>& textNode, T value, T& shown, bool& hasShown, std::string (*format)(T)) {
  if (hasShown && shown == value) return;
  engine::Node* n = textNode.get();
  auto* text = n ? n->getComponent<engine::ui::Text>() : nullptr;
  if (!text) return;
  text->setText(format(value));
  shown = value;
  hasShown = true;
}

}  // namespace debug_stepper
