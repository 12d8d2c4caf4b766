/*
 * Computes a shake's offset at any progress from its seed alone. Progress is spread over evenly
 * spaced keys, each key's offset is derived by hashing the seed with its index, and neighbouring
 * keys are blended linearly.
 */
#include "engine/tween/ShakeMotion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A uniform value in [0, 1) for (seed, index): splitmix64 finalizer.
float hashUnit(std::uint32_t seed, int index) {
  std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32) ^ static_cast<std::uint32_t>(index);
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
  return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}
}  // namespace

ShakeMotion ShakeMotion::make(Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                              std::uint32_t seed) {
  const int shakes = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  return {strength, shakes, std::clamp(randomness, 0.0f, 180.0f), seed, fadeOut};
}

// Key 0 and key shakes+1 are the start; keys 1..shakes are the shaken offsets.
Vec3 ShakeMotion::keyOffset(int index) const {
  if (index <= 0 || index > shakes) return {};
  // Index 0 is free for the shared base angle because shaken keys start at 1.
  const float base = hashUnit(seed, 0) * 360.0f;
  const float deviation = (hashUnit(seed, index) * 2 - 1) * randomness;
  const float angle = (base + 180.0f * static_cast<float>(index) + deviation) * kDegToRad;
  // With 4 shakes the fade runs 1, 0.75, 0.5, 0.25.
  const float fade = fadeOut ? 1 - static_cast<float>(index - 1) / static_cast<float>(shakes) : 1;
  return {strength.x * std::cos(angle) * fade, strength.y * std::sin(angle) * fade, 0};
}

Vec3 ShakeMotion::offsetAt(float progress) const {
  // With 4 shakes, progress 0.5 gives 2.5, halfway between keys 2 and 3.
  const float x = clamp01(progress) * static_cast<float>(shakes + 1);
  const int key = static_cast<int>(x);
  return lerp(keyOffset(key), keyOffset(key + 1), x - static_cast<float>(key));
}

}  // namespace engine
