/*
 * Keeps a target node active while the current platform's input mode is the keyboard, rechecking
 * on each update.
 */
#include "content/scenes/screens/DesktopOnly.h"

#include "engine/core/Node.h"
#include "game/play/GamePlatform.h"
#include "game/play/InputManager.h"

void DesktopOnly::update() {
  engine::Node* node = target.get();
  if (!node) return;
  const bool desktop = InputManager::modeFor(GamePlatform::current(world())) == InputMode::Keyboard;
  if (node->activeSelf() != desktop) node->setActive(desktop);
}
