/*
 * Fades the tail past the loop period into the head, with gains fitted to how alike the two are,
 * then cuts the clip to the period.
 */
#include "game/audio/synth/LoopSeam.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

void closeLoop(std::vector<float>& samples, int period, int overlap) {
  // With no tail to spare the fade is skipped, and a clip shorter than the period is padded with
  // zeros.
  overlap = std::min(overlap, static_cast<int>(samples.size()) - period);
  if (overlap > 0) {
    double ht = 0, hh = 0, tt = 0;
    for (int i = 0; i < overlap; ++i) {
      const double h = samples[static_cast<std::size_t>(i)], t = samples[static_cast<std::size_t>(period + i)];
      ht += h * t;
      hh += h * h;
      tt += t * t;
    }
    // How alike head and tail are: 1 for the same signal, 0 for unrelated ones.
    const double alike = hh > 0 && tt > 0 ? std::clamp(ht / std::sqrt(hh * tt), 0.0, 1.0) : 0.0;
    for (int i = 0; i < overlap; ++i) {
      const double angle = (i + 0.5) / overlap * std::numbers::pi / 2;
      const double in = std::sin(angle), out = std::cos(angle);
      // Midway both gains are 0.707: identical signals would add up to 1.414, so norm is 0.707,
      // while unrelated ones keep norm 1.
      const double norm = 1 / std::sqrt(1 + 2 * alike * in * out);
      auto& head = samples[static_cast<std::size_t>(i)];
      head = static_cast<float>(norm * (in * head + out * samples[static_cast<std::size_t>(period + i)]));
    }
  }
  samples.resize(static_cast<std::size_t>(period));
}

}  // namespace synth
