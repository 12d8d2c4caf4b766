/*
 * Each update advances one noise clock and writes position, turn and size from it as absolute
 * values, so the jitter is centred on zero position, zero turn and unit scale. Hiding the node
 * puts position and turn back to zero and draws a new offset into the noise for the next showing.
 */
#include "game/ui/effects/UINoise.h"

#include "engine/core/Node.h"
#include "engine/core/PerlinNoise.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

void UINoise::update() {
  t += world().time().unscaledDeltaTime * frequency;
  auto* rect = node().getComponent<engine::ui::RectTransform>();
  // The two coordinates sample different axes of the noise, so they do not move in lockstep. A
  // noise value of 0.75 with amplitude 10 and fade 1 gives an offset of 5.
  if (useTranslation && rect)
    rect->anchoredPosition = {(engine::perlinNoise(t + random, 0) - 0.5f) * 2 * translationAmplitude * fade,
                              (engine::perlinNoise(0, t + random) - 0.5f) * 2 * translationAmplitude * fade};
  // Without the doubling used for translation, the swing is half the amplitude each way: noise 1
  // with amplitude 5 turns by 2.5 degrees.
  if (useRotation) node().localEulerAngles.z = (engine::perlinNoise(t + 193 + random, 0) - 0.5f) * rotationAmplitude * fade;
  if (useScale) {
    const float s = 1 + (engine::perlinNoise(t + 2412 + random, 0) - 0.5f) * scaleAmplitude * fade;
    node().localScale = {s, s, s};
  }
}

void UINoise::onDisable() {
  random = static_cast<float>(world().random().range(0, 15934));
  if (auto* rect = node().getComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {};
  node().localEulerAngles = {};
}
