/*
 * Writes the screen's cursor flag every frame; while there is no InputManager the cursor stays
 * visible.
 */
#include "game/ui/CursorManager.h"

#include "engine/core/World.h"
#include "engine/ui/Screen.h"
#include "game/play/InputManager.h"

void CursorManager::update() {
  engine::ui::screenOf(world()).cursorVisible =
      !InputManager::instance || InputManager::instance->currentMode() == InputMode::Pointer;
}
