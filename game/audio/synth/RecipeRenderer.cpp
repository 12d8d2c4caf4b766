#include "game/audio/synth/RecipeRenderer.h"

#include <algorithm>
#include <cmath>

#include "game/audio/synth/LayerRenderer.h"
#include "game/audio/synth/LoopSeam.h"
#include "game/audio/synth/RecipeError.h"

namespace synth {
namespace {

constexpr float kLoopOverlap = 0.05f;  // seconds of tail faded into a loop's head
constexpr float kEndFade = 0.01f;      // a one-shot's last moment, faded to silence

std::uint32_t baseSeed(const SoundRecipe& r, int take) {
  const auto event = static_cast<std::uint32_t>(r.event);
  return (r.seed ? r.seed : (event + 1) * 2654435761u) + static_cast<std::uint32_t>(take) * 7919u;
}

float takePitch(const SoundRecipe& r, int take) {
  if (r.takes < 2) return 1;
  const float position = static_cast<float>(take) / static_cast<float>(r.takes - 1) - 0.5f;
  return std::exp2(position * r.spread / 12);
}

// Low layers and noise leave a slow offset that would waste headroom and thump when the
// clip starts.
void removeOffset(std::vector<float>& s, float sampleRate) {
  const float pole = 1 - 2 * 3.14159265f * 15 / sampleRate;
  float previousIn = 0, previousOut = 0;
  for (float& x : s) {
    const float y = x - previousIn + pole * previousOut;
    previousIn = x;
    previousOut = y;
    x = y;
  }
}

// A clip is one period long; a loop renders the overlap past it too, which closeLoop folds
// back into its head.
struct Span {
  int period, overlap;
};
Span spanOf(const SoundRecipe& recipe, float rate) {
  const int period = std::max(1, static_cast<int>(std::lround(recipe.length * rate)));
  return {period, recipe.loop ? std::min(static_cast<int>(kLoopOverlap * rate), period / 4) : 0};
}

}  // namespace

std::int64_t RecipeRenderer::frameCount(const SoundRecipe& recipe, int sampleRate) {
  return spanOf(recipe, static_cast<float>(sampleRate)).period;
}

std::vector<float> RecipeRenderer::render(const SoundRecipe& recipe, int take, int sampleRate) {
  const float rate = static_cast<float>(sampleRate);
  const auto [period, overlap] = spanOf(recipe, rate);
  std::vector<float> samples(static_cast<std::size_t>(period + overlap), 0.0f);

  const float pitch = takePitch(recipe, take);
  const std::uint32_t seed = baseSeed(recipe, take);
  for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
    const SynthLayer& layer = recipe.layers[i];
    const auto layerSeed = seed + (layer.seed + static_cast<std::uint32_t>(i)) * 40503u;
    LayerRenderer::render(layer, pitch, layerSeed, samples.data(), static_cast<int>(samples.size()), rate);
  }
  removeOffset(samples, rate);

  if (recipe.loop) {
    closeLoop(samples, period, overlap);
  } else {
    const int fade = std::min(period, static_cast<int>(kEndFade * rate));
    for (int i = 0; i < fade; ++i) samples[static_cast<std::size_t>(period - 1 - i)] *= static_cast<float>(i) / fade;
  }

  float peak = 0;
  for (float x : samples) peak = std::max(peak, std::fabs(x));
  if (peak < 1e-6f)
    throw RecipeError(recipe.file + ":" + std::to_string(recipe.line) + ": " + std::string(soundEventName(recipe.event)) +
                      " renders silence");
  const float scale = recipe.peak / peak;
  for (float& x : samples) x *= scale;
  return samples;
}

}  // namespace synth
