#include "engine/host/webcore/FrameClock.h"

namespace engine {

double FrameClock::advance(double timestampMs) {
  const bool first = !started_;
  const double seconds = (timestampMs - lastMs_) / 1000.0;
  lastMs_ = timestampMs;
  started_ = true;
  // A timestamp that goes backwards (a restored page) counts as a nominal frame too.
  if (first || !(seconds > 0)) return kNominalFrameSeconds;
  return seconds > kMaxFrameSeconds ? kMaxFrameSeconds : seconds;
}

}  // namespace engine
