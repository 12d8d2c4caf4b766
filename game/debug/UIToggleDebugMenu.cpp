/*
 * Times how long the gesture has been held and flips the menu's active state once the time runs
 * over the limit. The menu starts hidden.
 */
#include "game/debug/UIToggleDebugMenu.h"

#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {
// Relies on the letter key codes being consecutive: 'd' - 'a' is 3, so this is A + 3.
constexpr engine::KeyCode kD = engine::KeyCode(int(engine::KeyCode::A) + ('d' - 'a'));
}

void UIToggleDebugMenu::awake() {
  if (engine::Node* menu = targetObject.get()) menu->setActive(false);
}

bool UIToggleDebugMenu::gestureHeld() const {
  const engine::InputDevice& input = world().input();
  return (input.key(engine::KeyCode::LeftShift) && input.key(kD)) || input.touchCount() >= kFingers;
}

void UIToggleDebugMenu::update() {
  if (!gestureHeld()) {
    // Partial holds do not add up: letting go after 3 s starts the next hold from zero.
    timeSincePressed = 0;
    waitForReset = false;
    return;
  }
  timeSincePressed += world().time().unscaledDeltaTime;
  if (waitForReset || timeSincePressed <= kHoldSeconds) return;
  if (engine::Node* menu = targetObject.get()) menu->setActive(!menu->activeSelf());
  waitForReset = true;
}
