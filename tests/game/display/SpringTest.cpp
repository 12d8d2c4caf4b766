/*
 * Steps the spring functions on plain state structs and the fraction function on a hand-filled
 * Time, without a world. A step saves the old position and velocity as the previous pair and then
 * moves the current one; interpolation blends the two positions for a frame that falls between
 * steps. A reset has to make both positions equal, or the blend would still show the old place.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "game/display/InterpolationTime.h"
#include "game/display/SpringStateUtils.h"

namespace {

constexpr float kDt = 0.02f;
// The first number scales the pull towards the target. The second is the damping, where 1 is
// critical and less lets the spring overshoot.
const SpringSettings kCritical{100, 1};

// With no distance to the target and no velocity there is nothing to add, so the comparisons are
// exact. The light damping would make any stray motion ring on instead of dying out.
TEST(SpringStep, AStateAtRestOnItsTargetStaysExactlyThere) {
  SpringState1D one{};
  one.targetPos = one.position = one.prevPosition = 3.5f;
  SpringState2D two{};
  two.targetPos = two.position = {-1.25f, 7};
  for (int i = 0; i < 100; ++i) {
    SpringStateUtils::Step(one, {300, 0.3f}, kDt);
    SpringStateUtils::Step(two, {300, 0.3f}, kDt);
  }
  EXPECT_EQ(one.position, 3.5f);
  EXPECT_EQ(one.velocity, 0);
  EXPECT_EQ(two.position, (engine::Vec2{-1.25f, 7}));
  EXPECT_EQ(two.velocity, (engine::Vec2{}));
}

TEST(SpringStep, OneCriticallyDampedStepMovesTheVelocityFirstThenThePosition) {
  SpringState1D s{};
  s.targetPos = 1;
  SpringStateUtils::Step(s, kCritical, kDt);
  // The pull is 100 * (1 - 0) * 0.02 = 2. The position then uses this new velocity, 2 * 0.02 =
  // 0.04; moving the position first would have left it at 0.
  EXPECT_FLOAT_EQ(s.velocity, 2);
  EXPECT_FLOAT_EQ(s.position, 0.04f);
  EXPECT_EQ(s.prevPosition, 0);
  EXPECT_EQ(s.prevVelocity, 0);

  SpringStateUtils::Step(s, kCritical, kDt);
  EXPECT_FLOAT_EQ(s.prevPosition, 0.04f);
  EXPECT_FLOAT_EQ(s.prevVelocity, 2);
}

TEST(SpringStep, TheTwoDimensionalFormStepsEachAxisLikeTheOneDimensionalForm) {
  SpringState2D two{};
  two.targetPos = {1, -4};
  two.velocity = {0.5f, 3};
  // The target comes first and the velocity third, so x and y start as the two axes of the state
  // above. Different targets and speeds on each axis would expose a mix-up between them.
  SpringState1D x{1, 0, 0.5f, 0, 0}, y{-4, 0, 3, 0, 0};
  for (int i = 0; i < 25; ++i) {
    SpringStateUtils::Step(two, {80, 0.4f}, kDt);
    SpringStateUtils::Step(x, {80, 0.4f}, kDt);
    SpringStateUtils::Step(y, {80, 0.4f}, kDt);
  }
  EXPECT_FLOAT_EQ(two.position.x, x.position);
  EXPECT_FLOAT_EQ(two.position.y, y.position);
  EXPECT_FLOAT_EQ(two.velocity.x, x.velocity);
  EXPECT_FLOAT_EQ(two.velocity.y, y.velocity);
}

struct StepResponse {
  SpringSettings settings;
  // When true, the peak has to pass 1.05, well clear of rounding; when false, it may not exceed
  // the target at all.
  bool overshoots;
};

class SpringStepResponse : public ::testing::TestWithParam<StepResponse> {};

TEST_P(SpringStepResponse, SettlesOnTheTargetAndOvershootsOnlyBelowCriticalDamping) {
  SpringState1D s{};
  s.targetPos = 1;
  float highest = 0;
  for (int i = 0; i < 500; ++i) {  // ten seconds of fixed steps
    SpringStateUtils::Step(s, GetParam().settings, kDt);
    highest = std::max(highest, s.position);
  }
  EXPECT_NEAR(s.position, 1, 1e-4f);
  EXPECT_NEAR(s.velocity, 0, 1e-3f);
  if (GetParam().overshoots) EXPECT_GT(highest, 1.05f);
  else EXPECT_LE(highest, 1.0f);
}

// Critical damping at two strengths, one heavier and one lighter. For a damping of 0.3 the
// textbook overshoot is about 37 percent, far beyond the 5 percent asked for.
INSTANTIATE_TEST_SUITE_P(Damping, SpringStepResponse,
                         ::testing::Values(StepResponse{{100, 1}, false}, StepResponse{{400, 1}, false},
                                           StepResponse{{100, 1.5f}, false}, StepResponse{{100, 0.3f}, true}));

TEST(SpringInterpolate, ClampsTheFractionToTheStepJustTaken) {
  SpringState1D s{};
  s.prevPosition = 2;
  s.position = 4;
  // Between 2 and 4 a fraction of 0.25 gives 2 + 0.25 * 2 = 2.5. Fractions outside 0 to 1 stop at
  // the nearer end, so a late frame does not run ahead of the simulation.
  const struct {
    float lerp, expected;
  } cases[] = {{-0.5f, 2}, {0, 2}, {0.25f, 2.5f}, {1, 4}, {1.5f, 4}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(SpringStateUtils::Interpolate(s, c.lerp), c.expected) << c.lerp;

  SpringState2D two{};
  two.prevPosition = {0, 10};
  two.position = {4, 6};
  EXPECT_EQ(SpringStateUtils::Interpolate(two, 0.5f), (engine::Vec2{2, 8}));
  EXPECT_EQ(SpringStateUtils::Interpolate(two, 7), (engine::Vec2{4, 6}));
}

TEST(SpringReset, ShowsTheResetPositionForAnyFractionUntilTheNextStepAndKeepsTheTarget) {
  SpringState1D s{};
  s.targetPos = 1;
  // Five steps leave a velocity and two different positions, so the reset has something to clear.
  for (int i = 0; i < 5; ++i) SpringStateUtils::Step(s, {100, 0.3f}, kDt);
  SpringStateUtils::ResetAtPosition(s, -2);
  // A fraction of 0 reads the previous position alone, so this fails if the reset moves just the
  // current one.
  for (float lerp : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_EQ(SpringStateUtils::Interpolate(s, lerp), -2);
  EXPECT_EQ(s.targetPos, 1);
  EXPECT_EQ(s.velocity, 0);
  EXPECT_EQ(s.prevVelocity, 0);

  SpringState2D two{};
  two.targetPos = {5, 5};
  two.velocity = {3, 3};
  SpringStateUtils::ResetAtPosition(two, {1, 2});
  EXPECT_EQ(SpringStateUtils::Interpolate(two, 0.7f), (engine::Vec2{1, 2}));
  EXPECT_EQ(two.targetPos, (engine::Vec2{5, 5}));
}

TEST(InterpolationTimeLerp, IsTheFractionOfTheFixedStepTheFrameHasReached) {
  // For example (1.005 - 1.00) / 0.02 = 0.25. A frame time before the fixed time gives 0, one
  // beyond the step gives 1, and a step of zero length gives 0 instead of a division by zero.
  const struct {
    float fixedTime, fixedDeltaTime, time, expected;
  } cases[] = {
      {1.00f, 0.02f, 1.00f, 0},     {1.00f, 0.02f, 1.005f, 0.25f}, {1.00f, 0.02f, 1.02f, 1},
      {1.00f, 0.02f, 1.05f, 1},     {1.00f, 0.02f, 0.99f, 0},      {1.00f, 0.0f, 1.5f, 0},
  };
  for (const auto& c : cases) {
    engine::Time time;
    time.fixedTime = c.fixedTime;
    time.fixedDeltaTime = c.fixedDeltaTime;
    time.time = c.time;
    EXPECT_NEAR(InterpolationTime::lerp(time), c.expected, 1e-4f) << c.time << " " << c.fixedDeltaTime;
  }
}

}  // namespace
