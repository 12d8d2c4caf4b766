#include "engine/host/webcore/CanvasSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::CanvasSize;

TEST(CanvasSize, FollowsThePixelRatioWithinTheBudget) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double cssWidth, cssHeight, ratio, budget;
    CanvasSize expected;
  } cases[] = {
      {1280, 720, 1, 1600.0 * 900, {1280, 720}},
      {640, 360, 2, 1600.0 * 900, {1280, 720}},        // a high-density screen within budget
      {1600, 900, 1, 1600.0 * 900, {1600, 900}},       // exactly the budget
      {1920, 1080, 1, 1600.0 * 900, {1600, 900}},      // above it: the same shape, fewer pixels
      {412, 915, 2.625, 1600.0 * 900, {805, 1788}},    // a phone standing up
      {915, 412, 2.625, 1600.0 * 900, {1788, 805}},    // and lying down
      {0, 0, 1, 1600.0 * 900, {1, 1}},                 // a page still being laid out
      {800, 600, 0, 1600.0 * 900, {800, 600}},         // no ratio reported
      {800, 600, nan, 1600.0 * 900, {800, 600}},
      {nan, 600, 1, 1600.0 * 900, {1, 600}},
  };
  for (const auto& c : cases) {
    const CanvasSize size = CanvasSize::forPage(c.cssWidth, c.cssHeight, c.ratio, c.budget);
    EXPECT_EQ(size, c.expected) << c.cssWidth << " x " << c.cssHeight << " @" << c.ratio << " -> " << size.width
                                << " x " << size.height;
    EXPECT_LE(static_cast<double>(size.width) * size.height, c.budget * 1.01);
  }
}

}  // namespace
