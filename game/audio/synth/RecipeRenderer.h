#pragma once
#include <cstdint>
#include <vector>

#include "game/audio/synth/SoundRecipe.h"

namespace synth {

struct RecipeRenderer {
  static constexpr int kSampleRate = 48000;

  // The mono samples of take `take` (0 to takes - 1) of a recipe, scaled to its peak: a loop is
  // exactly one period long and joins its start without a click; a one-shot ends in silence.
  // Throws RecipeError for a recipe that renders silence.
  static std::vector<float> render(const SoundRecipe& recipe, int take, int sampleRate = kSampleRate);
  // How many samples render() gives, known without rendering.
  static std::int64_t frameCount(const SoundRecipe& recipe, int sampleRate = kSampleRate);
};

}  // namespace synth
