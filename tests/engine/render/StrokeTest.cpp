// Strokes are the set of points within half the width of the polyline: round joins and caps
// fall out of that definition, so a supersampled distance test is the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "RenderTestSupport.h"

namespace engine::render {
namespace {

constexpr float kPi = 3.14159265358979f;

float distanceToSegment(Point p, Point a, Point b) {
  const Point ab = b - a, ap = p - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  // t is where p projects onto the segment. Clamping it to 0..1 makes points past an end measure
  // to that end, which is what rounds the caps; a segment of zero length uses t = 0, the distance
  // to a.
  const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  const Point d = ap - ab * t;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

// Tests 16 x 16 points at the centres of the pixel's sub-cells, the first at x + 1/32, so the
// result moves in steps of 1/256. Taking the nearest segment counts a point once even where
// segments overlap. pts must hold at least one point.
float referenceCoverage(const std::vector<Point>& pts, bool closed, float halfWidth, int x, int y) {
  constexpr int kSamples = 16;
  int inside = 0;
  for (int sy = 0; sy < kSamples; ++sy) {
    for (int sx = 0; sx < kSamples; ++sx) {
      const Point p{float(x) + (float(sx) + 0.5f) / kSamples, float(y) + (float(sy) + 0.5f) / kSamples};
      float best = INFINITY;
      // A closed line has one more segment, from the last point back to the first, which the
      // modulo below reaches.
      const std::size_t segments = closed ? pts.size() : pts.size() - 1;
      for (std::size_t i = 0; i < segments; ++i)
        best = std::min(best, distanceToSegment(p, pts[i], pts[(i + 1) % pts.size()]));
      // A single open point has no segments and would leave best at infinity, so the dot is
      // measured here.
      if (pts.size() == 1) best = distanceToSegment(p, pts[0], pts[0]);
      inside += best <= halfWidth;
    }
  }
  return float(inside) / (kSamples * kSamples);
}

struct StrokeCase {
  const char* name;
  std::vector<Point> points;
  float width;
  bool closed;
};

class StrokeShape : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(StrokeShape, MatchesThePointsWithinHalfTheWidth) {
  const StrokeCase& c = GetParam();
  DrawList list;
  list.strokePolyline(c.points, c.width, Color{1, 1, 1, 1}, c.closed);
  const Framebuffer frame = test::render(list, 48, 48);
  float worst = 0;
  int worstX = 0, worstY = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const float err =
          std::fabs(test::coverageAt(frame, x, y) - referenceCoverage(c.points, c.closed, c.width / 2, x, y));
      if (err > worst) worst = err, worstX = x, worstY = y;
    }
  }
  // The tolerance of 0.07 is about 18 of the reference's 256 samples.
  EXPECT_LT(worst, 0.07f) << "at " << worstX << "," << worstY;
}

INSTANTIATE_TEST_SUITE_P(
    Polylines, StrokeShape,
    ::testing::Values(
        StrokeCase{"Straight", {{6.3f, 10.5f}, {40.2f, 14.1f}}, 6, false},
        StrokeCase{"RightAngle", {{6, 6}, {36.5f, 6.5f}, {36.5f, 40}}, 8, false},
        StrokeCase{"HairpinTurn", {{4, 20}, {42, 24}, {6, 28}}, 5, false},
        StrokeCase{"ShortSegmentsWideStroke", {{14, 14}, {16, 15}, {17, 17}, {16, 19}, {30, 30}}, 12, false},
        StrokeCase{"ZigZagBothWays", {{4, 40}, {14, 8}, {24, 40}, {34, 8}, {44, 40}}, 3.5f, false},
        StrokeCase{"ClosedTriangle", {{8, 8}, {40, 12}, {20, 40}}, 5, true},
        StrokeCase{"Hairline", {{3, 3}, {45, 31}}, 0.5f, false},
        StrokeCase{"Dot", {{24.3f, 23.6f}}, 9, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stroke, RoundCapsReachExactlyHalfTheWidthBeyondTheEnds) {
  DrawList list;
  const Point line[] = {{20, 20}, {40, 20}};
  list.strokePolyline(line, 10, Color{1, 1, 1, 1});
  const Framebuffer frame = test::render(list, 60, 40);
  // The body is 20 x 10 = 200 and the two half discs of radius 5 add 25 pi, about 278.5 in all.
  EXPECT_NEAR(test::totalCoverage(frame), 20 * 10 + kPi * 25, 1.2f);
  // The caps end at x = 15 and x = 45. Column 14 covers 14..15 and column 45 covers 45..46, so
  // both only touch the stroke and must stay at exactly 0.
  for (int y = 0; y < 40; ++y) {
    EXPECT_EQ(frame.pixel(14, y).a, 0);
    EXPECT_EQ(frame.pixel(45, y).a, 0);
  }
  // The cap's apex pixels are reached (the cap spans 15..20 and 40..45 on the axis).
  EXPECT_GT(frame.pixel(15, 19).a, 150);
  EXPECT_GT(frame.pixel(44, 20).a, 150);
  // Across the line the stroke is exactly the width: rows 15..24 full, none beyond.
  for (int y = 15; y < 25; ++y) EXPECT_EQ(frame.pixel(30, y).a, 255);
  EXPECT_EQ(frame.pixel(30, 14).a, 0);
  EXPECT_EQ(frame.pixel(30, 25).a, 0);
}

TEST(Stroke, WidthScalesWithTheTransform) {
  DrawList list;
  list.scale(2, 2);
  const Point line[] = {{5, 10}, {25, 10}};
  list.strokePolyline(line, 3, Color{1, 1, 1, 1});
  const Framebuffer frame = test::render(list, 60, 40);
  float column = 0;
  for (int y = 0; y < 40; ++y) column += test::coverageAt(frame, 30, y);
  // Width 3 scaled by 2 covers y from 17 to 23 around the line at y = 20, so the column sums to 6.
  EXPECT_NEAR(column, 6.0f, 0.02f);
}

TEST(Stroke, ClosedPathFromCurvesIsARing) {
  Path ring;
  // Four cubics approximate a circle of radius 20 about (30, 30); the control points sit 11 from
  // the ends, close to the 0.5523 * 20 that suits a quarter circle.
  ring.moveTo({30, 10})
      .cubicTo({41, 10}, {50, 19}, {50, 30})
      .cubicTo({50, 41}, {41, 50}, {30, 50})
      .cubicTo({19, 50}, {10, 41}, {10, 30})
      .cubicTo({10, 19}, {19, 10}, {30, 10})
      .close();
  DrawList list;
  list.strokePath(ring, 4, Color{1, 1, 1, 1});
  const Framebuffer frame = test::render(list, 60, 60);
  EXPECT_EQ(frame.pixel(30, 30).a, 0);    // hole
  EXPECT_EQ(frame.pixel(30, 10).a, 255);  // on the ring
  EXPECT_EQ(frame.pixel(10, 30).a, 255);
  // The ring lies between radii 18 and 22: pi * (484 - 324) = 160 pi, about 503, which equals
  // circumference times width. The tolerance is 2 % of that.
  EXPECT_NEAR(test::totalCoverage(frame), 2 * kPi * 20 * 4, 0.02f * 2 * kPi * 20 * 4);
}

}  // namespace
}  // namespace engine::render
