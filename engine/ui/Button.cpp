/*
 * Calls the onClick listeners, provided the button is interactable at that moment.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::click() {
  if (isInteractable()) onClick.invoke();
}

}  // namespace engine::ui
