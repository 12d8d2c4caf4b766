#pragma once

namespace synth {

// The loudness shape of one layer over its duration, in seconds: a linear rise over attack,
// a hold at full level, an exponential fall over decay (to a hundredth of the way from full to
// sustain), the sustain level, and a linear fade to silence over the last `release`.
struct EnvelopeShape {
  float attack = 0.002f;
  float hold = 0;
  float decay = 0;  // 0: no fall, the level stays at full
  float sustain = 0;
  float release = 0.01f;
};

// Steps an EnvelopeShape sample by sample over a layer of `samples` samples.
class Envelope {
 public:
  Envelope(const EnvelopeShape& shape, float sampleRate, int samples);
  float next();

 private:
  int attackEnd_, holdEnd_, releaseStart_, samples_;
  float attackStep_, decayFactor_, sustain_, releaseStep_;
  bool decays_;
  int n_ = 0;
  float level_ = 0;  // before the release fade
};

}  // namespace synth
