/*
 * Checks the size an AspectRatioFitter gives a child inside a 400 x 200 parent, for each mode and
 * for a ratio of zero. One parameterized test builds the pair from a table row, runs a layout pass
 * and compares the child's screen rectangle, whose centre must stay on the parent's.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/AspectRatioFitter.h"

using namespace ui_test;
using engine::ui::AspectMode;

namespace {

struct FitCase {
  const char* name;
  AspectMode mode;
  float ratio;
  Vec2 ownSize;   // the child's size before fitting (point anchors at the parent's centre)
  Vec2 expected;  // inside a 400 x 200 parent
};

// Ratio is width over height. Fitting takes the largest size that stays inside, so ratio 4 gives
// 400 x 100, while enveloping takes the smallest that covers, 800 x 200. A ratio of 0 comes out as
// 0.001 would: 200 * 0.001 = 0.2 wide.
const FitCase kFits[] = {
    {"width controls height", AspectMode::WidthControlsHeight, 2, {100, 10}, {100, 50}},
    {"height controls width", AspectMode::HeightControlsWidth, 2, {10, 50}, {100, 50}},
    {"fit a square in a wide parent", AspectMode::FitInParent, 1, {10, 10}, {200, 200}},
    {"fit a wide shape in a less wide parent", AspectMode::FitInParent, 4, {10, 10}, {400, 100}},
    {"envelope with a square", AspectMode::EnvelopeParent, 1, {10, 10}, {400, 400}},
    {"envelope with a wide shape", AspectMode::EnvelopeParent, 4, {10, 10}, {800, 200}},
    {"none leaves the size", AspectMode::None, 3, {10, 20}, {10, 20}},
    {"a zero ratio is kept finite", AspectMode::FitInParent, 0, {10, 10}, {0.2f, 200}},
};

struct AspectRatioFitterTest : UiFixture, ::testing::WithParamInterface<FitCase> {};

// The centre is checked in each mode because the size must change evenly about it, even where the
// child grows past its parent.
TEST_P(AspectRatioFitterTest, SizesTheRectangle) {
  const FitCase& c = GetParam();
  engine::Node& parent = element("parent", nullptr, {0, 0}, {400, 200});
  engine::Node& child = element("child", &parent, {0, 0}, c.ownSize);
  auto& fitter = child.addComponent<engine::ui::AspectRatioFitter>();
  fitter.aspectMode = c.mode;
  fitter.aspectRatio = c.ratio;
  layout();
  const engine::ui::Rect r = rectOf(child).screenRect();
  EXPECT_NEAR(r.width, c.expected.x, 1e-3f);
  EXPECT_NEAR(r.height, c.expected.y, 1e-3f);
  EXPECT_NEAR(r.center().x, 400, 1e-3f);  // the parent's centre, in the middle of the screen
  EXPECT_NEAR(r.center().y, 300, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Modes, AspectRatioFitterTest, ::testing::ValuesIn(kFits), CaseName());

}  // namespace
