#include "engine/host/webcore/FrameClock.h"

#include <gtest/gtest.h>

namespace {

using engine::FrameClock;

TEST(FrameClock, MeasuresFramesAndClampsGaps) {
  FrameClock clock;
  EXPECT_DOUBLE_EQ(clock.advance(5000), FrameClock::kNominalFrameSeconds);  // the first frame
  EXPECT_NEAR(clock.advance(5016), 0.016, 1e-9);
  EXPECT_NEAR(clock.advance(5024.5), 0.0085, 1e-9);                          // a 120 Hz frame
  EXPECT_DOUBLE_EQ(clock.advance(65000), FrameClock::kMaxFrameSeconds);      // a tab hidden a minute
  EXPECT_DOUBLE_EQ(clock.advance(64000), FrameClock::kNominalFrameSeconds);  // time going backwards
  EXPECT_DOUBLE_EQ(clock.advance(64000), FrameClock::kNominalFrameSeconds);  // or standing still
  clock.restart();
  EXPECT_DOUBLE_EQ(clock.advance(90000), FrameClock::kNominalFrameSeconds);  // shown again
  EXPECT_NEAR(clock.advance(90020), 0.020, 1e-9);
}

}  // namespace
