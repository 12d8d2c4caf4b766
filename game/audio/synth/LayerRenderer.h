#pragma once
#include <cstdint>

#include "game/audio/synth/SynthLayer.h"

namespace synth {

// Adds one layer, with all its repeats, to a clip being rendered.
struct LayerRenderer {
  // `out` holds `samples` samples at `sampleRate`; `pitch` scales the layer's frequencies and
  // cutoffs (a take's spread); `seed` seeds its noise.
  static void render(const SynthLayer& layer, float pitch, std::uint32_t seed, float* out, int samples,
                     float sampleRate);
};

}  // namespace synth
