/*
 * Turns the node along a sine of its own running clock and sets turn and position to zero when
 * disabled.
 */
#include "game/ui/effects/UIShake.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

void UIShake::update() {
  t += world().time().unscaledDeltaTime * frequency;
  // The clock is in radians: at frequency 10 one swing cycle takes about 0.63 seconds, and
  // amplitude 10 reaches 5 degrees each way.
  node().localEulerAngles.z = std::sin(t + 193) * 0.5f * rotationAmplitude;
}

void UIShake::onDisable() {
  if (auto* rect = node().getComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {};
  node().localEulerAngles = {};
}
