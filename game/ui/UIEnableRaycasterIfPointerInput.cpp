/*
 * Switches the node's GraphicRaycaster by input mode each frame, writing only on a change. Without
 * an InputManager it assumes pointer input, so the interface still answers clicks.
 */
#include "game/ui/UIEnableRaycasterIfPointerInput.h"

#include "engine/core/Node.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/play/InputManager.h"

void UIEnableRaycasterIfPointerInput::update() {
  auto* raycaster = node().getComponent<engine::ui::GraphicRaycaster>();
  if (!raycaster) return;
  const bool pointer = !InputManager::instance || InputManager::instance->currentMode() == InputMode::Pointer;
  if (raycaster->enabled() != pointer) raycaster->setEnabled(pointer);
}
