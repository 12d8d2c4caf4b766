// Small scenes compared with reference pictures that were looked at once and committed.
// Set CRUNCHPUP_UPDATE_REFERENCES=1 to rewrite them after an intended change (and look again).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/FontList.h"
#include "engine/render/Image.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/WritePng.h"

namespace engine::render {
namespace {

constexpr float kPi = 3.14159265358979f;

// The font list goes unused; the parameter is there to fit Scene::build. Later shapes cover
// earlier ones, so the order of calls is part of the picture.
void shapesScene(DrawList& list, const FontList&) {
  const GradientStop sky[] = {{0, Color::hex(0xFFF4E0)}, {1, Color::hex(0xF6D7B0)}};
  list.fillRect({0, 0, 160, 120}, Paint::linearGradient({0, 0}, {0, 120}, sky));
  const GradientStop mat[] = {
      {0, Color::hex(0x7FD6B5)}, {0.5f, Color::hex(0x5CC29E)}, {1, Color::hex(0x3FA07F)}};
  list.fillRoundedRect({12, 78, 136, 22}, 10, Paint::linearGradient({12, 0}, {148, 0}, mat));
  // A puppet-like body: ellipse, head, ear, rotated under a transform.
  list.pushTransform(Transform2D::translation(70, 62) * Transform2D::rotation(-0.25f));
  // Coordinates from here to popTransform are relative to the body's centre at (70, 62) and turn
  // with it. The head's centre (38, -8), for example, lands near (105, 45) in the frame.
  list.fillEllipse({0, 0}, 34, 16, Color::hex(0xA86B3C));
  list.fillEllipse({2, 4}, 26, 9, Color::hex(0xC98B55));
  list.fillCircle({38, -8}, 14, Color::hex(0xA86B3C));
  list.fillCircle({43, -11}, 2.2f, Color::hex(0x3B3330));
  Path ear;
  ear.moveTo({30, -18}).quadTo({22, -34}, {34, -30}).cubicTo({38, -28}, {40, -22}, {38, -18}).close();
  list.fillPath(ear, Color::hex(0x7A4A28));
  list.popTransform();
  // Strokes: a curved tail and a zigzag, both translucent.
  Path tail;
  tail.moveTo({36, 58}).cubicTo({20, 50}, {24, 30}, {12, 26});
  list.strokePath(tail, 5, Color::hex(0x7A4A28));
  const Point zig[] = {{100, 20}, {112, 34}, {124, 18}, {136, 34}, {148, 20}};
  list.strokePolyline(zig, 3, Color::hex(0xE4572E, 0.8f));
  // Even-odd star, clipped to its upper half, at half opacity.
  std::vector<Point> star;
  for (int i = 0; i < 5; ++i) {
    // Each step turns 144 degrees, two fifths of a circle, so the outline crosses itself. The
    // first point is (30, 88), straight above the centre. The middle is wound twice, which the
    // even-odd rule below leaves empty.
    const float a = -kPi / 2 + float(i) * 4 * kPi / 5;
    star.push_back({30 + 16 * std::cos(a), 104 + 16 * std::sin(a)});
  }
  list.pushOpacity(0.6f);
  // The clip ends at y 106 while the star's lowest points reach about 117, so those tips are cut
  // off.
  list.pushClipRect({10, 86, 40, 20});
  list.fillPolygon(star, Color::hex(0xF2B705), FillRule::EvenOdd);
  list.popClipRect();
  list.popOpacity();
  // A tiny image, scaled up with bilinear filtering.
  const std::vector<std::uint8_t> texels = {255, 80,  80, 255, 80,  80,  255, 255,
                                            80,  200, 80, 255, 255, 255, 255, 0};
  // Being static, the image still exists when the list is rendered, which happens after this
  // function has returned.
  static const Image image(2, 2, texels);
  list.drawImage(image, Rect{128, 92, 24, 24});
}

void textScene(DrawList& list, const FontList& fonts) {
  list.fillRect({0, 0, 240, 120}, Color::hex(0xFFF4E0));
  TextRenderer text(fonts);
  TextStyle big;
  big.size = 32;
  big.align = HorizontalAlign::Center;
  text.draw(list, "123", {0, 0, 240, 40}, big);
  TextStyle body;
  body.size = 13;
  text.draw(list, "Crunch Pup does sit-ups while visitors come and go.", {8, 42, 140, 40}, body);
  TextStyle jp;
  jp.size = 16;
  jp.color = Color::hex(0xC0392B);
  jp.align = HorizontalAlign::Right;
  text.draw(list, "\xE8\x85\xB9\xE7\xAD\x8B\xE3\x81\x8C\xE3\x82\x93\xE3\x81\xB0\xE3\x82\x8C\xEF\xBC\x81",
            {150, 44, 82, 40}, jp);
  // The text box below is placed relative to (40, 112), so the line tilts around that point and
  // not around the frame's corner.
  list.pushTransform(Transform2D::translation(40, 112) * Transform2D::rotation(-0.2f));
  TextStyle tilted;
  tilted.size = 14;
  tilted.color = Color::hex(0x2E86AB);
  text.draw(list, "Tilted text", {0, -16, 120, 20}, tilted);
  list.popTransform();
}

struct Scene {
  // Used both as the reference picture's file name and as the test's name suffix, so it must be
  // unique and hold only letters, digits and underscores.
  const char* name;
  int width, height;
  std::function<void(DrawList&, const FontList&)> build;
};

class ReferenceImage : public ::testing::TestWithParam<Scene> {};

TEST_P(ReferenceImage, MatchesTheCommittedPicture) {
  const Scene& scene = GetParam();
  FontList fonts;
  std::string error;
  ASSERT_TRUE(fonts.addDefaults(error, test::fontsDir())) << error;
  DrawList list;
  scene.build(list, fonts);
  const Framebuffer frame = test::render(list, scene.width, scene.height);
  const std::string path =
      std::string(CRUNCHPUP_SOURCE_DIR) + "/tests/engine/render/reference/" + scene.name + ".png";
  // Only the exact value "1" rewrites the picture. The test then reports itself as skipped, since
  // nothing was compared.
  if (const char* update = std::getenv("CRUNCHPUP_UPDATE_REFERENCES"); update && std::string(update) == "1") {
    ASSERT_TRUE(writePng(frame, path));
    GTEST_SKIP() << "rewrote " << path;
  }
  const test::PngImage reference = test::readPng(path);
  ASSERT_TRUE(reference.ok()) << "cannot read " << path;
  // The sizes must match before the loop, because reference.pixels is indexed with the frame's
  // width and height.
  ASSERT_EQ(reference.width, frame.width());
  ASSERT_EQ(reference.height, frame.height());
  // Small differences are allowed (other compilers round floats differently); a moved edge
  // or a wrong colour is not.
  int far = 0;
  double total = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const Rgba8 a = frame.pixel(x, y), b = reference.pixels[std::size_t(y * frame.width() + x)];
      // Taking the largest channel difference keeps one wrong channel from being averaged away by
      // three correct ones.
      const int d =
          std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
      total += d;
      // A difference of 24 still passes and 25 counts as far; a single far pixel fails the test.
      far += d > 24;
    }
  }
  EXPECT_EQ(far, 0);
  // The average catches faint changes spread over the whole picture that no single pixel reveals.
  // For the 160 x 120 scene the differences must add up to less than 9600, so being off by one
  // everywhere (19200) fails.
  EXPECT_LT(total / (frame.width() * frame.height()), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferenceImage,
                         ::testing::Values(Scene{"shapes", 160, 120, shapesScene},
                                           Scene{"text", 240, 120, textScene}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::render
