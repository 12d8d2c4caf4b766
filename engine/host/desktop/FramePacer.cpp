/*
 * Paces a loop against a running deadline instead of a fixed sleep, so time spent on a frame's
 * work shortens the sleep after it.
 */
#include "engine/host/desktop/FramePacer.h"

#include <thread>

namespace engine {

void FramePacer::setRate(int framesPerSecond) {
  const Clock::duration interval =
      framesPerSecond > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / framesPerSecond
                          : Clock::duration::zero();
  // Setting the same rate again leaves the deadline alone, so repeated calls do not disturb the
  // pacing.
  if (interval == interval_) return;
  interval_ = interval;
  next_ = Clock::now();
}

void FramePacer::wait() {
  if (interval_ == Clock::duration::zero()) return;
  next_ += interval_;
  const Clock::time_point now = Clock::now();
  if (next_ > now) {
    std::this_thread::sleep_until(next_);
  } else if (now - next_ > interval_) {
    next_ = now;
  }
}

}  // namespace engine
