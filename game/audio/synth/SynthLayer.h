#pragma once
#include <cstdint>
#include <optional>

#include "game/audio/synth/Biquad.h"
#include "game/audio/synth/Envelope.h"
#include "game/audio/synth/Noise.h"
#include "game/audio/synth/Oscillator.h"
#include "game/audio/synth/Sweep.h"

namespace synth {

struct FilterStage {
  FilterKind kind;
  Sweep cutoff;  // Hz, over the layer's duration
  float q = 0.707f;
};

// One voice of a recipe: a tone or a noise with its loudness shape, pitch movement and
// filters, sounding once or repeated at a fixed interval.
struct SynthLayer {
  bool isNoise = false;
  Waveform wave = Waveform::Sine;
  NoiseColor color = NoiseColor::White;

  float start = 0;      // seconds into the clip
  float duration = 0;   // seconds; 0: up to the next repeat, or to the clip's end
  float gain = 1;
  EnvelopeShape envelope;

  Sweep frequency;      // Hz, tones only
  float glide = 0;      // seconds the frequency sweep takes; 0: the whole duration
  float vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
  float tremoloRate = 0, tremoloDepth = 0;  // Hz, 0..1
  float fmRatio = 0, fmIndex = 0;           // modulator frequency over the tone's; depth in radians
  std::optional<FilterStage> lowpass, highpass, bandpass;

  float every = 0;      // seconds between repeats; 0: no repeats
  int count = 0;        // repeats in all; 0 with `every`: until the clip ends
  float each = 1;       // gain factor from one repeat to the next
  float step = 0;       // semitones from one repeat to the next
  std::uint32_t seed = 0;  // added to the recipe's seed, so two noise layers differ
};

}  // namespace synth
