/*
 * Checks the polygon that ImageFill outlines for a partly shown image, with straight and radial
 * fills and with round corners. The test compares its area, as a share of the full rectangle, and
 * its bounds. Both are needed: the bounds of a three-quarter radial fill equal the whole square,
 * and only the area shows the gap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/ImageFill.h"

using namespace ui_test;
using engine::ui::FillMethod;
using engine::ui::ImageFill;

namespace {

struct FillCase {
  const char* name;
  FillMethod method;
  // Where the fill begins: 0 is left and 1 right for horizontal, 0 bottom and 1 top for vertical,
  // and 0 bottom, 1 right and 2 top for radial.
  int origin;
  float amount;
  bool clockwise;
  float width, height, radius;
  float areaFraction;  // of the whole rectangle
  // Bounds of the shown part in drawing space (y down).
  float x0, y0, x1, y1;
};

// An eighth clockwise from the right sweeps down to the corner, a triangle of 50 * 50 / 2 = 1250
// in a square of 10000, so 0.125. A full circle covers pi / 4 of its square.
const FillCase kFills[] = {
    {"left quarter", FillMethod::Horizontal, 0, 0.25f, true, 200, 100, 0, 0.25f, 0, 0, 50, 100},
    {"right quarter", FillMethod::Horizontal, 1, 0.25f, true, 200, 100, 0, 0.25f, 150, 0, 200, 100},
    {"bottom half", FillMethod::Vertical, 0, 0.5f, true, 200, 100, 0, 0.5f, 0, 50, 200, 100},
    {"top tenth", FillMethod::Vertical, 1, 0.1f, true, 200, 100, 0, 0.1f, 0, 0, 200, 10},
    {"radial from the top clockwise", FillMethod::Radial360, 2, 0.25f, true, 100, 100, 0, 0.25f, 50, 0, 100, 50},
    {"radial from the top counter-clockwise", FillMethod::Radial360, 2, 0.25f, false, 100, 100, 0, 0.25f, 0, 0, 50,
     50},
    {"radial from the bottom clockwise, three quarters", FillMethod::Radial360, 0, 0.75f, true, 100, 100, 0, 0.75f,
     0, 0, 100, 100},
    {"radial from the right, an eighth", FillMethod::Radial360, 1, 0.125f, true, 100, 100, 0, 0.125f, 50, 50, 100,
     100},
    {"radial full circle", FillMethod::Radial360, 0, 1, true, 100, 100, 50, 3.14159265f / 4, 0, 0, 100, 100},
    {"radial half circle from the top", FillMethod::Radial360, 2, 0.5f, true, 100, 100, 50, 3.14159265f / 8, 50, 0,
     100, 100},
    {"nothing shown", FillMethod::Radial360, 0, 0, true, 100, 100, 0, 0, 0, 0, 0, 0},
};

struct ImageFillTest : ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillTest, ShowsThePartAskedFor) {
  const FillCase& c = GetParam();
  ImageFill fill{c.method, c.origin, c.amount, c.clockwise};
  ImageFill::Polygon poly;
  fill.outline(c.width, c.height, c.radius, poly);
  auto pts = poly.points();
  // Fewer than three points enclose no area, so an empty fill may return any such number.
  if (c.areaFraction == 0) {
    EXPECT_LT(pts.size(), 3u);
    return;
  }
  float area = 0, x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const auto a = pts[i], b = pts[(i + 1) % pts.size()];
    // Sums twice the signed area edge by edge, with the last point joined to the first. The sign
    // depends on the winding, which differs with the fill, so the check takes the absolute value.
    area += a.x * b.y - b.x * a.y;
    x0 = std::min(x0, a.x), y0 = std::min(y0, a.y), x1 = std::max(x1, a.x), y1 = std::max(y1, a.y);
  }
  // The arcs are polygons, so round shapes come out a little smaller than true circles.
  EXPECT_NEAR(std::fabs(area) / 2 / (c.width * c.height), c.areaFraction, 0.003f);
  EXPECT_NEAR(x0, c.x0, 0.01f);
  EXPECT_NEAR(y0, c.y0, 0.01f);
  EXPECT_NEAR(x1, c.x1, 0.01f);
  EXPECT_NEAR(y1, c.y1, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Fill, ImageFillTest, ::testing::ValuesIn(kFills), CaseName());

}  // namespace
