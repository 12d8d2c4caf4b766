#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

// A selectable that calls its onClick listeners when clicked by the pointer (pressed and
// released on it) or submitted with the keyboard while selected.
namespace engine::ui {

class Button final : public Selectable {
  CP_COMPONENT(Button)
 public:
  UiEvent<> onClick;

  // Clicks it as the pointer or the keyboard would: nothing when not interactable.
  void click();

  void onSubmit() override { click(); }
  void onPointerClick() override { click(); }
};

}  // namespace engine::ui
