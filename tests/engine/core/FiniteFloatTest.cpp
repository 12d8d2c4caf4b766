/*
 * Checks narrowing a double to float: what rounds to a finite float is kept, even as zero, and the
 * rest is refused.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "engine/core/FiniteFloat.h"

namespace {

TEST(FiniteFloatTest, KeepsWhatRoundsToAFiniteFloatAndRefusesTheRest) {
  struct Case {
    double value;
    // Empty means refused: 3.4028235e38 rounds down to FLT_MAX, 3.4028236e38 rounds past it.
    std::optional<float> result;
  } cases[] = {
      {0.5, 0.5f},
      {-2.25, -2.25f},
      {1e-300, 0.0f},
      {3.4028235e38, FLT_MAX},
      {-3.4028235e38, -FLT_MAX},
      {3.4028236e38, {}},
      {1e39, {}},
      {1e300, {}},
      {-1e300, {}},
      {HUGE_VAL, {}},
      {NAN, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::finiteFloat(c.value), c.result) << c.value;
}

}  // namespace
