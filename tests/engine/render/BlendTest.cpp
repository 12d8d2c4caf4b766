// Premultiplied source-over with opacity: the numbers the rest of the game's colours rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/SpanBlend.h"
#include "engine/render/WritePng.h"

namespace engine::render {
namespace {

struct BlendCase {
  Color dst, src;
  float opacity;
};

// Straight-alpha source-over, the textbook formula.
Color expectedOver(const Color& d, const Color& s, float opacity) {
  const float sa = s.a * opacity;
  const float a = sa + d.a * (1 - sa);
  if (a == 0) return {0, 0, 0, 0};
  auto ch = [&](float sc, float dc) { return (sc * sa + dc * d.a * (1 - sa)) / a; };
  return {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), a};
}

TEST(Blend, SourceOverMatchesTheFormula) {
  const BlendCase cases[] = {
      {{0, 0, 1, 1}, {1, 0, 0, 1}, 1},            // opaque replaces
      {{0, 0, 1, 1}, {1, 0, 0, 0.5f}, 1},         // half over opaque
      {{0, 1, 0, 0.5f}, {1, 0, 0, 0.5f}, 1},      // half over half
      {{0, 0, 0, 0}, {0.2f, 0.6f, 1, 0.25f}, 1},  // over nothing keeps its colour
      {{1, 1, 1, 1}, {0, 0, 0, 1}, 0.25f},        // opacity scales the source
      {{0.9f, 0.8f, 0.7f, 1}, {0.1f, 0.3f, 0.5f, 0.8f}, 0.5f},
      {{0.3f, 0.3f, 0.3f, 0.2f}, {1, 1, 1, 0}, 1},  // transparent source changes nothing
  };
  for (const BlendCase& c : cases) {
    DrawList list;
    list.pushOpacity(c.opacity);
    list.fillRect({0, 0, 4, 4}, c.src);
    const Framebuffer frame = test::render(list, 4, 4, c.dst);
    const Rgba8 got = frame.pixel(1, 1);
    const Color want = expectedOver(c.dst, c.src, c.opacity);
    EXPECT_NEAR(got.a, want.a * 255, 1.0);
    if (want.a > 0.1f) {  // colour of a nearly transparent pixel is not meaningful in 8 bits
      const float tolerance = 1.5f / want.a;
      EXPECT_NEAR(got.r, want.r * 255, tolerance);
      EXPECT_NEAR(got.g, want.g * 255, tolerance);
      EXPECT_NEAR(got.b, want.b * 255, tolerance);
    }
  }
}

// The span loops work several pixels at a time and treat short and ragged ends specially;
// every pixel must still get exactly the per-pixel formula, at every length.
TEST(Blend, SpanLoopsMatchThePerPixelFormulaAtEveryLength) {
  std::uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  auto premultiplied = [&] {
    const std::uint32_t a = next() >> 24;
    return pixel::pack(pixel::mul255((next() >> 24), a), pixel::mul255((next() >> 24), a),
                       pixel::mul255((next() >> 24), a), a);
  };
  for (int n = 0; n <= 13; ++n) {
    std::vector<std::uint32_t> dst(std::size_t(n) + 2), src(std::size_t(n) + 2);
    std::vector<std::uint8_t> cov(std::size_t(n) + 2);
    for (std::size_t i = 0; i < dst.size(); ++i)
      dst[i] = premultiplied(), src[i] = premultiplied(), cov[i] = std::uint8_t(next() >> 24);
    const std::uint32_t color = premultiplied(), k = next() >> 24;
    struct Case {
      const char* name;
      std::function<void(std::uint32_t*)> run;
      std::function<std::uint32_t(std::size_t, std::uint32_t)> expect;
    } cases[] = {
        {"solid", [&](std::uint32_t* d) { blend::solid(d, n, color); },
         [&](std::size_t, std::uint32_t d) { return pixel::over(color, d); }},
        {"solidMasked", [&](std::uint32_t* d) { blend::solidMasked(d, cov.data() + 1, n, color); },
         [&](std::size_t i, std::uint32_t d) { return pixel::over(pixel::scale(color, cov[i]), d); }},
        {"colors", [&](std::uint32_t* d) { blend::colors(d, src.data() + 1, n, k); },
         [&](std::size_t i, std::uint32_t d) { return pixel::over(pixel::scale(src[i], k), d); }},
        {"colorsMasked", [&](std::uint32_t* d) { blend::colorsMasked(d, src.data() + 1, cov.data() + 1, n); },
         [&](std::size_t i, std::uint32_t d) { return pixel::over(pixel::scale(src[i], cov[i]), d); }},
    };
    for (const Case& c : cases) {
      std::vector<std::uint32_t> out = dst;
      c.run(out.data() + 1);  // an offset start, and guards on both sides
      EXPECT_EQ(out.front(), dst.front()) << c.name << " wrote before the span, n=" << n;
      EXPECT_EQ(out.back(), dst.back()) << c.name << " wrote past the span, n=" << n;
      for (std::size_t i = 1; i <= std::size_t(n); ++i)
        EXPECT_EQ(out[i], c.expect(i, dst[i])) << c.name << " n=" << n << " i=" << i;
    }
  }
}

TEST(Blend, OpacityStackMultipliesAndPops) {
  DrawList list;
  list.pushOpacity(0.5f);
  list.pushOpacity(0.5f);
  list.fillRect({0, 0, 1, 1}, Color{1, 1, 1, 1});
  list.popOpacity();
  list.fillRect({1, 0, 1, 1}, Color{1, 1, 1, 1});
  list.popOpacity();
  list.popOpacity();  // one too many: ignored
  list.fillRect({2, 0, 1, 1}, Color{1, 1, 1, 1});
  const Framebuffer frame = test::render(list, 3, 1);
  EXPECT_NEAR(frame.pixel(0, 0).a, 64, 1);
  EXPECT_NEAR(frame.pixel(1, 0).a, 128, 1);
  EXPECT_EQ(frame.pixel(2, 0).a, 255);
}

// Anti-aliased edges blend their coverage like any translucency: a half-covered pixel of
// white over black is mid grey, not darker (no double darkening of edges).
TEST(Blend, EdgeCoverageBlendsLinearly) {
  DrawList list;
  list.fillRect({0, 0, 2.5f, 1}, Color{1, 1, 1, 1});
  const Framebuffer frame = test::render(list, 3, 1, {0, 0, 0, 1});
  EXPECT_NEAR(frame.pixel(2, 0).r, 128, 1);
  EXPECT_EQ(frame.pixel(2, 0).a, 255);
}

TEST(Blend, ClipKeepsEverythingInsideItsPixels) {
  DrawList list;
  list.pushClipRect({10.3f, 10.6f, 20, 15});  // snaps to x 10..30, y 11..26
  list.fillCircle({20, 20}, 30, Color{1, 0, 0, 1});
  list.pushTransform(Transform2D::translation(5, 0));
  list.pushClipRect({0, 0, 10, 40});  // x 5..15 within the outer clip: 10..15
  list.fillRect({-100, -100, 300, 300}, Color{0, 0, 1, 1});
  list.popClipRect();
  list.popTransform();
  list.popClipRect();
  list.fillRect({0, 39, 1, 1}, Color{0, 1, 0, 1});  // after the pops: unclipped
  const Framebuffer frame = test::render(list, 40, 40);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool inOuter = x >= 10 && x < 30 && y >= 11 && y < 26;
      const bool inInner = inOuter && x < 15;
      const Rgba8 p = frame.pixel(x, y);
      if (x == 0 && y == 39) {
        EXPECT_EQ(p, (Rgba8{0, 255, 0, 255}));
      } else if (inInner) {
        EXPECT_EQ(p, (Rgba8{0, 0, 255, 255})) << x << "," << y;
      } else if (inOuter) {
        EXPECT_EQ(p, (Rgba8{255, 0, 0, 255})) << x << "," << y;
      } else {
        EXPECT_EQ(p.a, 0) << x << "," << y;
      }
    }
  }
}

TEST(Blend, PngRoundTripUnpremultiplies) {
  DrawList list;
  list.fillRect({0, 0, 2, 1}, Color{1, 0.5f, 0, 0.5f});
  const Framebuffer frame = test::render(list, 2, 1);
  const std::string path = ::testing::TempDir() + "render_roundtrip.png";
  ASSERT_TRUE(writePng(frame, path));
  const test::PngImage png = test::readPng(path);
  ASSERT_TRUE(png.ok());
  EXPECT_EQ(png.pixels[0], frame.pixel(0, 0));
  EXPECT_NEAR(png.pixels[0].r, 255, 1);
  EXPECT_NEAR(png.pixels[0].g, 128, 2);
  EXPECT_NEAR(png.pixels[0].a, 128, 1);
  EXPECT_FALSE(writePng(frame, "/nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace engine::render
