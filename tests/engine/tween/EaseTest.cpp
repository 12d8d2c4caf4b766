/*
 * Tests evaluateEase purely by the numbers it returns. One parameterised test runs over every ease
 * number below kEaseCount and checks the two ends. The others take chosen curves and check single
 * values, symmetry, overshoot or steady rise, sampling progress in small steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::evaluateEase;

// The parameter is the number of an ease, so the enum's values must run from 0 without gaps.
class EveryEase : public ::testing::TestWithParam<int> {
 protected:
  Ease ease() const { return static_cast<Ease>(GetParam()); }
};

TEST_P(EveryEase, StartsAtZeroAndEndsAtOne) {
  // Compared exactly, not within a tolerance: rounding at the ends is not accepted.
  EXPECT_EQ(evaluateEase(ease(), 0), 0.0f);
  EXPECT_EQ(evaluateEase(ease(), 1), 1.0f);
  // Progress outside 0..1 (a late frame, a rounding) is held at the ends.
  EXPECT_EQ(evaluateEase(ease(), -0.5f), 0.0f);
  EXPECT_EQ(evaluateEase(ease(), 1.5f), 1.0f);
}

// easeName becomes part of the test name, so each name must be unique and made of characters
// GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, ::testing::Range(0, engine::kEaseCount),
                         [](const auto& info) { return std::string(engine::easeName(static_cast<Ease>(info.param))); });

// Values a curve must take: they tell in from out and one family from another.
TEST(Ease, CurvesHaveTheirShapes) {
  // For example, InQuad at 0.5 is 0.5 * 0.5 = 0.25, and OutQuad mirrors it to 1 - 0.25 = 0.75.
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InSine, 0.5f, 0.2928932f},  {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f) << engine::easeName(c.ease) << " at " << c.t;
}

// A curve's values at t and 1 - t must add up to 1: InOutQuad gives 0.125 at 0.25 and so 0.875 at
// 0.75.
TEST(Ease, InOutCurvesArePointSymmetricAboutTheMiddle) {
  for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutBack,
                    Ease::InOutElastic, Ease::InOutBounce})
    for (float t = 0.05f; t < 1; t += 0.05f)
      EXPECT_NEAR(evaluateEase(ease, t) + evaluateEase(ease, 1 - t), 1.0f, 1e-5f) << engine::easeName(ease) << " at " << t;
}

TEST(Ease, BackAndElasticCurvesOvershoot) {
  struct Case {
    Ease ease;
    bool above;  // past 1 on the way out, or below 0 on the way in
  } cases[] = {{Ease::OutBack, true}, {Ease::OutElastic, true}, {Ease::InBack, false}};
  for (const Case& c : cases) {
    // Starts on the far side of the range, so only sampled values can carry it past the limit
    // checked below.
    float extreme = c.above ? 0.0f : 1.0f;
    for (float t = 0; t <= 1; t += 0.01f) {
      const float v = evaluateEase(c.ease, t);
      extreme = c.above ? std::max(extreme, v) : std::min(extreme, v);
    }
    if (c.above)
      EXPECT_GT(extreme, 1.05f) << engine::easeName(c.ease);
    else
      EXPECT_LT(extreme, -0.05f) << engine::easeName(c.ease);
  }
}

TEST(Ease, PlainCurvesNeverTurnBack) {
  const Ease plain[] = {Ease::InSine,  Ease::OutSine,   Ease::InOutSine, Ease::InQuad,    Ease::OutQuad,
                        Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,  Ease::InOutCubic, Ease::OutQuart};
  for (Ease ease : plain) {
    // Starting from 0 also makes the first comparison reject a value below 0. Equal neighbours
    // pass, so flat stretches are allowed.
    float last = 0;
    for (float t = 0.01f; t <= 1; t += 0.01f) {
      const float v = evaluateEase(ease, t);
      EXPECT_GE(v, last) << engine::easeName(ease) << " at " << t;
      EXPECT_LE(v, 1.0f) << engine::easeName(ease) << " at " << t;
      last = v;
    }
  }
}

}  // namespace
