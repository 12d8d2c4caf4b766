/*
 * Turns one raw button into two press signals, one plain and one filtered by the interface, each
 * kept with its value from the frame before. update() shifts and refreshes both pairs, and the
 * static queries compare them through instance. Down and up therefore hold for a single update,
 * and a caller running earlier in the frame would see the last frame's answer.
 */
#include "game/play/InputManager.h"

#include "engine/core/World.h"
#include "game/play/GamePlatform.h"
#include "game/play/UIUtils.h"

InputManager* InputManager::instance = nullptr;

InputManager::InputManager() { instance = this; }

InputMode InputManager::modeFor(engine::RuntimePlatform platform) {
  bool phone = platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
  return phone ? InputMode::Pointer : InputMode::Keyboard;
}

bool InputManager::GetInputPressed() { return instance && instance->isPressedWithUICheck; }
bool InputManager::GetInputDown() {
  return instance && instance->isPressedWithUICheck && !instance->prevIsPressedWithUICheck;
}
bool InputManager::GetInputUp() {
  return instance && instance->prevIsPressedWithUICheck && !instance->isPressedWithUICheck;
}
bool InputManager::GetInputPressedIgnoreUI() { return instance && instance->isPressed; }
bool InputManager::GetInputDownIgnoreUI() { return instance && instance->isPressed && !instance->prevIsPressed; }
bool InputManager::GetInputUpIgnoreUI() { return instance && instance->prevIsPressed && !instance->isPressed; }

void InputManager::update() {
  currentMode_ = modeFor(GamePlatform::current(world()));
  const engine::InputDevice& input = world().input();

  // Saved before the new sample overwrites it; in the other order both values would match and no
  // down or up would be reported.
  prevIsPressed = isPressed;
  // One source a frame: a touch reports as the primary pointer button.
  isPressed = currentMode_ == InputMode::Keyboard ? input.key(key) : input.pointerButton();
  prevIsPressedWithUICheck = isPressedWithUICheck;

  if (currentMode_ == InputMode::Keyboard) {
    isPressedWithUICheck = isPressed;
  } else if (UIUtils::IsPositionOverUI(world(), input.pointerPosition())) {
    // A press may continue over the interface but cannot begin there.
    isPressedWithUICheck = prevIsPressedWithUICheck && isPressed;
  } else {
    isPressedWithUICheck = isPressed;
  }
}

void InputManager::onDestroy() {
  // A newer manager may already have taken the pointer, so only the current holder clears it.
  if (instance == this) instance = nullptr;
}
