#pragma once

namespace engine {

// The master limiter: keeps the summed voices inside [-1, 1] without look-ahead. A stereo-
// linked peak envelope rises at once with the signal and falls back slowly; the gain brings
// the envelope onto a soft-knee curve whose ceiling lies below full scale, so every output
// sample stays under the ceiling and quiet mixes pass untouched.
class SoftKneeLimiter {
 public:
  static constexpr float kThresholdDb = -1.0f;  // the ceiling
  static constexpr float kKneeDb = 6.0f;        // width of the bend below and above it
  static constexpr float kReleaseSeconds = 0.1f;

  explicit SoftKneeLimiter(int sampleRate = 48000) { setSampleRate(sampleRate); }
  void setSampleRate(int sampleRate);
  void reset() { envelope_ = 0; }
  // Limits interleaved stereo frames in place.
  void process(float* samples, int frames);
  // The curve: the output level in dB for an input level in dB.
  static float curveDb(float inputDb);

 private:
  float envelope_ = 0;
  float release_ = 0;  // per-sample decay factor of the envelope
  float kneeStart_ = 0;
};

}  // namespace engine
