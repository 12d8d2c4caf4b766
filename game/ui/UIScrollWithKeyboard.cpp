/*
 * Turns held arrow keys into a target velocity and blends the scroll view's current velocity
 * toward it. With neither arrow or both held the target is zero, so the list brakes.
 */
#include "game/ui/UIScrollWithKeyboard.h"

#include <algorithm>

#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollRect.h"
#include "game/play/InputManager.h"

void UIScrollWithKeyboard::update() {
  if (!InputManager::instance || InputManager::instance->currentMode() != InputMode::Keyboard) return;
  auto* scroll = node().getComponent<engine::ui::ScrollRect>();
  if (!scroll) return;
  const auto& input = world().input();
  const bool up = input.key(engine::KeyCode::UpArrow), down = input.key(engine::KeyCode::DownArrow);
  const float d = up == down ? 0.0f : (up ? 1.0f : -1.0f);
  const engine::Vec2 target{0, -d * scrollSpeed};
  // The share of the gap closed this frame: about 1/6 at 60 frames per second, and all of it from
  // 0.1 s on. Without the upper limit a long frame would overshoot the target.
  const float k = std::clamp(10 * world().time().unscaledDeltaTime, 0.0f, 1.0f);
  const engine::Vec2 v = scroll->velocity();
  scroll->setVelocity({v.x + (target.x - v.x) * k, v.y + (target.y - v.y) * k});
}
