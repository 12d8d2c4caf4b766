/*
 * Mixes one layer into a clip. render places each repeat and limits it to the clip, and renderOnce
 * sounds it with a new envelope, oscillator, noise source and filters, so nothing rings over from
 * one repeat to the next. Each sample passes from the source through the filters and the tremolo,
 * then is scaled by envelope and gain. The result is added to what out already holds.
 */
#include "game/audio/synth/LayerRenderer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

#include "game/audio/synth/FastSine.h"

namespace synth {
namespace {

constexpr int kFilterBlock = 32;  // samples between cutoff updates of a sweeping filter

struct FilterRun {
  Biquad biquad;
  FilterStage stage;
};

// One sounding of the layer, `samples` long, added at `out`.
void renderOnce(const SynthLayer& layer, float pitch, float gain, std::uint32_t seed, float* out, int samples,
                float sampleRate) {
  Envelope envelope(layer.envelope, sampleRate, samples);
  Oscillator tone(layer.wave);
  Noise noise(layer.color, seed);

  // Stages the layer lacks are skipped, so the used entries sit at the front in the order
  // highpass, bandpass, lowpass.
  std::array<FilterRun, 3> filters{};
  int filterCount = 0;
  for (const auto* stage : {&layer.highpass, &layer.bandpass, &layer.lowpass})
    if (*stage) filters[static_cast<std::size_t>(filterCount++)] = {Biquad{}, {(*stage)->kind, (*stage)->cutoff.scaled(pitch), (*stage)->q}};

  float frequency = layer.frequency.from * pitch;
  const float glideSamples = (layer.glide > 0 ? layer.glide * sampleRate : static_cast<float>(samples));
  // A constant ratio per sample makes the glide even in musical intervals: 200 to 400 Hz over 1000
  // samples passes about 283 Hz at the middle. Pitch scales both ends, so it drops out here.
  const float glideFactor =
      layer.frequency.moves() ? std::pow(layer.frequency.to / layer.frequency.from, 1.0f / glideSamples) : 1.0f;
  const int glideEnd = static_cast<int>(glideSamples);
  // A depth of 0.5 semitones gives about 0.029, so 440 Hz swings by some 13 Hz either way.
  const float vibratoSpan = layer.vibratoDepth * std::numbers::ln2_v<float> / 12;  // small-depth exponent
  const float vibratoStep = layer.vibratoRate / sampleRate;
  const float tremoloStep = layer.tremoloRate / sampleRate;
  const float fmDepth = layer.fmIndex / (2 * std::numbers::pi_v<float>);  // radians to turns
  float vibratoPhase = 0, tremoloPhase = 0, modulatorPhase = 0;

  for (int i = 0; i < samples; ++i) {
    if (i % kFilterBlock == 0)
      for (int f = 0; f < filterCount; ++f) {
        FilterRun& run = filters[static_cast<std::size_t>(f)];
        // At sample 0 every filter gets its coefficients; after that only sweeping ones are
        // updated.
        if (i > 0 && !run.stage.cutoff.moves()) continue;
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        // Also geometric: a sweep from 200 to 3200 Hz is at 800 Hz halfway.
        const float cutoff = run.stage.cutoff.from * std::pow(run.stage.cutoff.to / run.stage.cutoff.from, t);
        run.biquad.set(run.stage.kind, cutoff, run.stage.q, sampleRate);
      }
    const float level = envelope.next();
    float x;
    if (layer.isNoise) {
      x = noise.next();
    } else {
      // Vibrato bends a copy, so its swing does not build up in the gliding frequency.
      float f = frequency;
      if (vibratoSpan > 0) {
        f *= 1 + vibratoSpan * sinTurns(vibratoPhase);
        vibratoPhase = fract(vibratoPhase + vibratoStep);
      }
      const float increment = f / sampleRate;
      float offset = 0;
      if (fmDepth > 0) {
        // The modulation follows the loudness, so a pluck is brightest as it strikes.
        offset = fmDepth * level * sinTurns(modulatorPhase);
        // Stepping from the bent increment keeps the modulator at fmRatio times the tone, vibrato
        // included.
        modulatorPhase = fract(modulatorPhase + increment * layer.fmRatio);
      }
      x = tone.next(increment, offset);
      if (i < glideEnd) frequency *= glideFactor;
    }
    for (int f = 0; f < filterCount; ++f) x = filters[static_cast<std::size_t>(f)].biquad.process(x);
    if (layer.tremoloDepth > 0) {
      // The quarter turn starts the sine at its peak, so the tremolo begins at full level and dips
      // to 1 - tremoloDepth.
      x *= 1 - layer.tremoloDepth * (0.5f - 0.5f * sinTurns(tremoloPhase + 0.25f));
      tremoloPhase = fract(tremoloPhase + tremoloStep);
    }
    out[i] += gain * level * x;
  }
}

}  // namespace

void LayerRenderer::render(const SynthLayer& layer, float pitch, std::uint32_t seed, float* out, int samples,
                           float sampleRate) {
  const bool repeats = layer.every > 0;
  // With no count given, the break below ends the repeats once a start falls past the clip.
  const int count = repeats ? (layer.count > 0 ? layer.count : INT_MAX) : 1;
  const float clipSeconds = static_cast<float>(samples) / sampleRate;
  const float stepFactor = std::exp2(layer.step / 12);
  float gain = layer.gain;
  for (int r = 0; r < count; ++r) {
    const float start = layer.start + static_cast<float>(r) * layer.every;
    const int first = static_cast<int>(std::lround(start * sampleRate));
    if (first >= samples) break;
    const float duration = layer.duration > 0 ? layer.duration : repeats ? layer.every : clipSeconds - start;
    // In a clip of 1000 samples, a 300-sample repeat starting at 900 gets 100, and its envelope
    // still fades out within them.
    const int length = std::min(static_cast<int>(std::lround(duration * sampleRate)), samples - first);
    if (length > 0)
      renderOnce(layer, pitch, gain, seed + static_cast<std::uint32_t>(r) * 104729u, out + first, length, sampleRate);
    // Both changes compound: an each of 0.5 halves the gain at every repeat, and a step of 12
    // doubles the pitch.
    gain *= layer.each;
    pitch *= stepFactor;
  }
}

}  // namespace synth
