/*
 * Compares the current input mode with the wanted one; without an InputManager it fails.
 */
#include "game/ui/ActivateWithInputMode.h"

#include "game/play/InputManager.h"

bool ActivateWithInputMode::holds() {
  return InputManager::instance && InputManager::instance->currentMode() == inputMode;
}
