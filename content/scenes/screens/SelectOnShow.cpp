/*
 * Sets the event system's selection on each enable: `first` in keyboard mode, nothing in another
 * mode or without an input manager.
 */
#include "content/scenes/screens/SelectOnShow.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/play/InputManager.h"

void SelectOnShow::onEnable() {
  auto* events = world().findFirstObjectOfType<engine::ui::EventSystem>();
  if (!events) return;
  const bool keyboard = InputManager::instance && InputManager::instance->currentMode() == InputMode::Keyboard;
  events->setSelected(keyboard ? first.get() : nullptr);
}
