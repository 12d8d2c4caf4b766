// Anti-aliasing must be exact area coverage: every pixel's alpha is the area of it the shape
// covers, to within the 8-bit rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/Image.h"

namespace engine::render {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr Color kWhite{1, 1, 1, 1};

struct PolygonCase {
  const char* name;
  std::vector<Point> points;
};

class ExactArea : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(ExactArea, EveryPixelAlphaIsTheCoveredArea) {
  const auto& polygon = GetParam().points;
  DrawList list;
  list.fillPolygon(polygon, kWhite);
  const Framebuffer frame = test::render(list, 24, 24);
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      ASSERT_NEAR(test::coverageAt(frame, x, y), test::pixelArea(polygon, x, y), 1.0f / 255.0f)
          << "pixel " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ExactArea,
    ::testing::Values(
        PolygonCase{"RectAtFractionalCorners", {{2.3f, 3.7f}, {17.6f, 3.7f}, {17.6f, 12.2f}, {2.3f, 12.2f}}},
        PolygonCase{"HalfPixelWideTriangle", {{4.0f, 2.0f}, {4.5f, 2.0f}, {4.25f, 21.0f}}},
        PolygonCase{"SteepSliver", {{10.1f, 1.0f}, {10.4f, 1.0f}, {13.9f, 22.5f}}},
        PolygonCase{"RotatedSquare", {{12.0f, 1.5f}, {22.5f, 12.0f}, {12.0f, 22.5f}, {1.5f, 12.0f}}},
        PolygonCase{"ConcaveArrow",
                    {{2.2f, 10.0f},
                     {14.0f, 2.5f},
                     {14.0f, 7.3f},
                     {21.7f, 7.3f},
                     {21.7f, 13.1f},
                     {14.0f, 13.1f},
                     {14.0f, 19.6f}}},
        PolygonCase{"ReachesPastTheFrame", {{-30.0f, -4.5f}, {40.0f, 5.25f}, {10.5f, 60.0f}}},
        PolygonCase{"ClockwiseAndTiny", {{8.2f, 8.2f}, {8.2f, 8.6f}, {8.9f, 8.4f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Coverage, CircleCoversPiRSquared) {
  for (float r : {0.8f, 3.0f, 7.5f, 40.0f}) {
    DrawList list;
    list.fillCircle({50.3f, 49.6f}, r, kWhite);
    const Framebuffer frame = test::render(list, 100, 100);
    const float area = kPi * r * r;
    EXPECT_NEAR(test::totalCoverage(frame), area, 0.003f * area + 0.02f) << "radius " << r;
  }
}

TEST(Coverage, CircleEdgePixelsMatchTheTrueCircle) {
  const Point c{12.4f, 11.7f};
  const float r = 8.3f;
  DrawList list;
  list.fillCircle(c, r, kWhite);
  const Framebuffer frame = test::render(list, 24, 24);
  constexpr int kSamples = 32;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      int inside = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float px = float(x) + (float(sx) + 0.5f) / kSamples - c.x;
          const float py = float(y) + (float(sy) + 0.5f) / kSamples - c.y;
          inside += px * px + py * py <= r * r;
        }
      EXPECT_NEAR(test::coverageAt(frame, x, y), float(inside) / (kSamples * kSamples), 0.03f)
          << "pixel " << x << "," << y;
    }
  }
}

// Shapes that share an edge split its pixels exactly: neither leaves a gap nor takes more
// than its part, so their coverages add up to full.
TEST(Coverage, AdjacentShapesShareEdgePixelsExactly) {
  const std::vector<Point> left{{1.0f, 1.0f}, {13.37f, 1.0f}, {8.21f, 15.0f}, {1.0f, 15.0f}};
  const std::vector<Point> right{{13.37f, 1.0f}, {19.0f, 1.0f}, {19.0f, 15.0f}, {8.21f, 15.0f}};
  DrawList a, b;
  a.fillPolygon(left, kWhite);
  b.fillPolygon(right, kWhite);
  const Framebuffer fa = test::render(a, 20, 16), fb = test::render(b, 20, 16);
  for (int y = 1; y < 15; ++y)
    for (int x = 1; x < 19; ++x) EXPECT_NEAR(fa.pixel(x, y).a + fb.pixel(x, y).a, 255, 1) << x << "," << y;
}

TEST(Coverage, FillRulesDifferOnlyWhereWindingIsEven) {
  // A pentagram: its centre is wound twice.
  std::vector<Point> star;
  for (int i = 0; i < 5; ++i) {
    const float a = -kPi / 2 + float(i) * 4 * kPi / 5;
    star.push_back({20 + 18 * std::cos(a), 20 + 18 * std::sin(a)});
  }
  // Two nested squares wound the same way.
  const std::vector<Point> nested[] = {{{2, 2}, {38, 2}, {38, 38}, {2, 38}},
                                       {{12, 12}, {28, 12}, {28, 28}, {12, 28}}};
  struct Case {
    FillRule rule;
    bool centreFilled;
  } cases[] = {{FillRule::NonZero, true}, {FillRule::EvenOdd, false}};
  for (const Case& c : cases) {
    DrawList starList;
    starList.fillPolygon(star, kWhite, c.rule);
    const Framebuffer s = test::render(starList, 40, 40);
    EXPECT_EQ(s.pixel(20, 21).a, c.centreFilled ? 255 : 0);
    EXPECT_EQ(s.pixel(20, 5).a, 255);  // a point of the star, wound once

    Path path;
    for (const auto& square : nested) {
      path.moveTo(square[0]);
      for (std::size_t i = 1; i < square.size(); ++i) path.lineTo(square[i]);
      path.close();
    }
    DrawList squares;
    squares.fillPath(path, kWhite, c.rule);
    const Framebuffer q = test::render(squares, 40, 40);
    EXPECT_EQ(q.pixel(20, 20).a, c.centreFilled ? 255 : 0);
    EXPECT_EQ(q.pixel(5, 20).a, 255);
  }
}

TEST(Coverage, CurvesFlattenCloseToTheTrueArea) {
  // A quadratic from (0,0) via (w/2, 2h) to (w,0) closes with its chord an area of 2/3 w h.
  const float w = 30, h = 10;
  Path quad;
  quad.moveTo({5, 5}).quadTo({5 + w / 2, 5 + 2 * h}, {5 + w, 5}).close();
  // A cubic with both controls raised by k encloses 0.6 w k with its chord.
  Path cubic;
  cubic.moveTo({5, 5}).cubicTo({5, 5 + 4 * h / 3}, {5 + w, 5 + 4 * h / 3}, {5 + w, 5}).close();
  struct Case {
    const Path* path;
    float area;
  } cases[] = {{&quad, 2.0f / 3.0f * w * h}, {&cubic, 0.6f * w * 4 * h / 3}};
  for (const Case& c : cases) {
    DrawList list;
    list.fillPath(*c.path, kWhite);
    // Chords cut inside the curve by at most the flattening tolerance.
    EXPECT_NEAR(test::totalCoverage(test::render(list, 40, 30)), c.area, 0.015f * c.area);
  }
}

// Broken or extreme geometry from a bad animation curve must not take the frame down: it
// draws what it sensibly can and nothing where there is nothing sensible.
TEST(Coverage, ExtremeGeometryNeverBreaksTheFrame) {
  const float nan = std::nanf(""), inf = INFINITY;
  struct Case {
    const char* name;
    std::function<void(DrawList&)> draw;
    float expectedCoverage;  // of the 16 x 16 frame
  } cases[] = {
      {"huge rectangle covers everything",
       [](DrawList& l) {
         l.fillRect({-1e30f, -1e30f, 2e30f, 2e30f}, kWhite);
       },
       256},
      {"huge circle covers everything",
       [](DrawList& l) {
         l.fillCircle({8, 8}, 1e9f, kWhite);
       },
       256},
      {"NaN point",
       [&](DrawList& l) {
         l.fillPolygon(std::vector<Point>{{1, 1}, {nan, 5}, {9, 9}}, kWhite);
       },
       0},
      {"infinite radius",
       [&](DrawList& l) {
         l.fillCircle({8, 8}, inf, kWhite);
       },
       0},
      {"NaN transform",
       [&](DrawList& l) {
         l.scale(nan, 1);
         l.fillRect({0, 0, 4, 4}, kWhite);
       },
       0},
      {"zero-size rectangle",
       [](DrawList& l) {
         l.fillRect({3, 3, 0, 5}, kWhite);
       },
       0},
      {"negative size is the same rectangle",
       [](DrawList& l) {
         l.fillRect({6, 6, -4, -2}, kWhite);
       },
       8},
      {"zero-width stroke",
       [](DrawList& l) {
         const Point p[] = {{1, 1}, {9, 9}};
         l.strokePolyline(p, 0, kWhite);
       },
       0},
      {"empty polyline", [](DrawList& l) { l.strokePolyline({}, 3, kWhite); }, 0},
      {"NaN clip",
       [&](DrawList& l) {
         l.pushClipRect({nan, 0, 5, 5});
         l.fillRect({0, 0, 16, 16}, kWhite);
       },
       0},
      {"singular image transform",
       [](DrawList& l) {
         static const std::vector<std::uint8_t> texel(4, 255);
         static const Image image(1, 1, texel);
         l.drawImage(image, Transform2D::scaling(0, 5));
       },
       0},
  };
  for (const Case& c : cases) {
    DrawList list;
    c.draw(list);
    EXPECT_NEAR(test::totalCoverage(test::render(list, 16, 16)), c.expectedCoverage, 0.01f) << c.name;
  }
}

}  // namespace
}  // namespace engine::render
