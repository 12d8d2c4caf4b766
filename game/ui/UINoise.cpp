/*
 * Moves t along the noise by frequency units per unscaled second and samples it for position, turn
 * and scale. Subtracting 0.5 centres each sample on zero, so the node jitters around its resting
 * pose.
 */
#include "game/ui/UINoise.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PerlinNoise.h"

namespace {
// Separate stretches of the noise for the turn and the scale, so they do not move together.
constexpr float kRotationOffset = 193;
constexpr float kScaleOffset = 2412;
constexpr int kRandomOffsets = 15934;
}  // namespace

void UINoise::update() {
  t += world().time().unscaledDeltaTime * frequency;
  const float at = t + random;
  // x and y read the noise along different axes, so they drift apart. The doubling makes an
  // amplitude of 10 reach about 10 units either way.
  if (useTranslation)
    if (auto* rect = node().getComponent<engine::ui::RectTransform>())
      rect->anchoredPosition = {(perlin_noise::at(at, 0) - 0.5f) * 2 * translationAmplitude * fade,
                                (perlin_noise::at(0, at) - 0.5f) * 2 * translationAmplitude * fade};
  // Not doubled like the translation: an amplitude of 5 turns about 2.5 degrees either way.
  if (useRotation)
    node().localEulerAngles = {0, 0, (perlin_noise::at(at + kRotationOffset, 0) - 0.5f) * rotationAmplitude * fade};
  if (useScale) {
    const float s = 1 + (perlin_noise::at(at + kScaleOffset, 0) - 0.5f) * scaleAmplitude * fade;
    node().localScale = {s, s, 1};
  }
}

void UINoise::onDisable() {
  // Drawn on hiding, so the next showing starts at another place in the noise.
  random = static_cast<float>(world().random().range(0, kRandomOffsets));
  if (auto* rect = node().getComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {};
  node().localEulerAngles = {};
}
