#pragma once

namespace synth {

enum class FilterKind { Lowpass, Highpass, Bandpass };

// A second-order filter (the usual cookbook shapes). Coefficients may be set again between
// samples, which is how a sweep moves the cutoff.
class Biquad {
 public:
  void set(FilterKind kind, float cutoffHz, float q, float sampleRate);
  float process(float x) {
    const float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float z1_ = 0, z2_ = 0;
};

}  // namespace synth
