#pragma once
#include <cmath>

namespace engine {

// Mixer volumes are kept in decibels, as mixer data gives them; the mixing itself multiplies
// linear amplitudes. Anything at or below kSilenceDb is silence.
inline constexpr float kSilenceDb = -80.0f;

inline float dbToLinear(float db) { return db <= kSilenceDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

inline float linearToDb(float linear) {
  if (linear <= 0) return kSilenceDb;
  float db = 20.0f * std::log10(linear);
  return db < kSilenceDb ? kSilenceDb : db;
}

}  // namespace engine
