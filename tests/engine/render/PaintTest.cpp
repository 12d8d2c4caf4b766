// Gradients and images: the paints whose colour varies across a shape.
#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/Image.h"

namespace engine::render {
namespace {

void expectColor(Rgba8 got, Rgba8 want, int tolerance, const char* where) {
  EXPECT_NEAR(got.r, want.r, tolerance) << where;
  EXPECT_NEAR(got.g, want.g, tolerance) << where;
  EXPECT_NEAR(got.b, want.b, tolerance) << where;
  EXPECT_NEAR(got.a, want.a, tolerance) << where;
}

TEST(Gradient, EndsAndMiddleFollowTheStops) {
  const GradientStop twoStops[] = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}};
  const GradientStop threeStops[] = {{0, {1, 0, 0, 1}}, {0.25f, {0, 1, 0, 1}}, {1, {0, 0, 1, 1}}};
  // Fading to transparent keeps the hue: interpolation happens premultiplied.
  const GradientStop fade[] = {{0, {1, 1, 1, 0}}, {1, {1, 0, 0, 1}}};
  struct Case {
    const char* name;
    std::span<const GradientStop> stops;
    Transform2D transform;
    Rgba8 first, middle, last;  // at x = 0, 50, 99 of the gradient's own axis
  } cases[] = {
      {"two stops", twoStops, {}, {255, 0, 0, 255}, {128, 0, 127, 255}, {0, 0, 255, 255}},
      {"three stops", threeStops, {}, {255, 0, 0, 255}, {0, 170, 85, 255}, {0, 0, 255, 255}},
      {"fade", fade, {}, {255, 0, 0, 1}, {255, 0, 0, 128}, {255, 0, 0, 255}},
      // Rotated a quarter turn: the gradient runs down the frame.
      {"rotated",
       twoStops,
       Transform2D::translation(100, 0) * Transform2D::rotation(3.14159265f / 2),
       {255, 0, 0, 255},
       {128, 0, 127, 255},
       {0, 0, 255, 255}},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.pushTransform(c.transform);
    list.fillRect({0, 0, 100, 100}, Paint::linearGradient({0, 0}, {100, 0}, c.stops));
    const Framebuffer frame = test::render(list, 100, 100);
    const bool down = !(c.transform == Transform2D{});
    auto along = [&](int t) { return down ? frame.pixel(50, t) : frame.pixel(t, 50); };
    expectColor(along(0), c.first, 4, c.name);
    expectColor(along(50), c.middle, 4, c.name);
    expectColor(along(99), c.last, 4, c.name);
    // Across the axis nothing changes.
    expectColor(down ? frame.pixel(3, 70) : frame.pixel(70, 3), along(70), 1, c.name);
  }
}

TEST(Gradient, PadsBeyondItsEnds) {
  const GradientStop stops[] = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}};
  DrawList list;
  list.fillRect({0, 0, 60, 4}, Paint::linearGradient({20, 0}, {40, 0}, stops));
  const Framebuffer frame = test::render(list, 60, 4);
  EXPECT_EQ(frame.pixel(5, 1), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(frame.pixel(55, 1), (Rgba8{0, 0, 255, 255}));
}

Image checker2x2() {
  const std::vector<std::uint8_t> texels = {255, 0, 0,   255, 0,   255, 0,   255,  //
                                            0,   0, 255, 255, 255, 255, 255, 0};
  return Image(2, 2, texels);
}

TEST(ImagePaint, BilinearBetweenTexelCentres) {
  const Image image = checker2x2();
  DrawList list;
  list.drawImage(image, Rect{0, 0, 20, 20});  // each texel 10 x 10 pixels
  const Framebuffer frame = test::render(list, 20, 20);
  expectColor(frame.pixel(2, 2), {255, 0, 0, 255}, 1, "texel centre region");
  expectColor(frame.pixel(17, 2), {0, 255, 0, 255}, 1, "clamped at the edge");
  // Halfway between red and green centres (x = 10, pixel 9.5 .. 10.5 straddles it).
  const Rgba8 mid = frame.pixel(10, 2);
  EXPECT_NEAR(mid.r, 115, 2);
  EXPECT_NEAR(mid.g, 139, 2);
  // Next to the transparent texel the colour does not darken: premultiplied filtering.
  const Rgba8 nearClear = frame.pixel(12, 17);
  EXPECT_LT(nearClear.a, 255);
  EXPECT_NEAR(nearClear.b, 255, 2);
}

TEST(ImagePaint, TransformedImageCoversItsQuadWithOpacity) {
  const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
  const Image image(4, 4, white);
  DrawList list;
  list.pushOpacity(0.5f);
  list.drawImage(image, Transform2D::translation(20, 2) * Transform2D::rotation(0.7853982f) *
                            Transform2D::scaling(5, 5));
  const Framebuffer frame = test::render(list, 40, 40);
  // A 20 x 20 square turned 45 degrees: area 400 at half opacity.
  EXPECT_NEAR(test::totalCoverage(frame), 200.0f, 2.0f);
  EXPECT_NEAR(frame.pixel(20, 16).a, 128, 1);
}

TEST(ImagePaint, SizeMismatchGivesAnEmptyImageThatDrawsNothing) {
  const std::vector<std::uint8_t> tooShort(10, 255);
  const Image image(4, 4, tooShort);
  EXPECT_EQ(image.width(), 0);
  DrawList list;
  list.drawImage(image, Rect{0, 0, 10, 10});
  EXPECT_TRUE(list.commands().empty());
}

}  // namespace
}  // namespace engine::render
