#pragma once

namespace synth {

// A value that moves from `from` to `to` over a span of time, evenly in ratio (in pitch, for
// frequencies), or stays put when both are equal.
struct Sweep {
  float from = 0;
  float to = 0;
  bool moves() const { return from != to; }
  Sweep scaled(float factor) const { return {from * factor, to * factor}; }
};

}  // namespace synth
