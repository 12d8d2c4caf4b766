/*
 * Renders draw lists for the tests and supplies the numbers to hold the pixels against: a fresh
 * framebuffer per call, alpha read as coverage, and the exact area a polygon has inside one pixel.
 * That area comes from cutting the polygon along the pixel's four sides in turn and summing cross
 * products over what is left. The PNG decoder is compiled into this translation unit, so
 * STB_IMAGE_IMPLEMENTATION must not be defined in another one linked with it.
 */
#include "RenderTestSupport.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontList.h"
#include "engine/render/Rasterizer.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine::render::test {

Framebuffer render(const DrawList& list, int width, int height, Color background) {
  Framebuffer frame(width, height);
  frame.clear(background);
  Rasterizer rasterizer;
  rasterizer.render(list, frame);
  return frame;
}

float coverageAt(const Framebuffer& frame, int x, int y) { return float(frame.pixel(x, y).a) / 255.0f; }

float totalCoverage(const Framebuffer& frame) {
  float sum = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) sum += coverageAt(frame, x, y);
  return sum;
}

namespace {

// One Sutherland-Hodgman step: keeps the part of the polygon where inside(p) holds, for a
// half-plane bounded by an axis-aligned line.
template <class Inside, class Cut>
std::vector<Point> clipBy(const std::vector<Point>& poly, Inside inside, Cut cut) {
  std::vector<Point> out;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Point a = poly[i], b = poly[(i + 1) % poly.size()];
    if (inside(a)) out.push_back(a);
    // The ends lie on different sides of the line here, so they differ in the very coordinate that
    // cut divides by, and the divisor is not zero.
    if (inside(a) != inside(b)) out.push_back(cut(a, b));
  }
  return out;
}

}  // namespace

float pixelArea(const std::vector<Point>& polygon, int x, int y) {
  const float x0 = float(x), x1 = float(x + 1), y0 = float(y), y1 = float(y + 1);
  auto atX = [](float cx) {
    return [cx](Point a, Point b) { return Point{cx, a.y + (b.y - a.y) * (cx - a.x) / (b.x - a.x)}; };
  };
  auto atY = [](float cy) {
    return [cy](Point a, Point b) { return Point{a.x + (b.x - a.x) * (cy - a.y) / (b.y - a.y), cy}; };
  };
  std::vector<Point> p = polygon;
  p = clipBy(
      p, [&](Point q) { return q.x >= x0; }, atX(x0));
  p = clipBy(
      p, [&](Point q) { return q.x <= x1; }, atX(x1));
  p = clipBy(
      p, [&](Point q) { return q.y >= y0; }, atY(y0));
  p = clipBy(
      p, [&](Point q) { return q.y <= y1; }, atY(y1));
  double area = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point a = p[i], b = p[(i + 1) % p.size()];
    area += double(a.x) * b.y - double(b.x) * a.y;
  }
  // The sum's sign depends on the winding, so fabs accepts both directions. A polygon clipped away
  // to nothing, or to two points, gives 0.
  return float(std::fabs(area) * 0.5);
}

PngImage readPng(const std::string& path) {
  PngImage image;
  int channels = 0;
  // The final 4 asks for four channels whatever the file holds, which the stride of the loop below
  // relies on.
  unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  // A failed load returns the default image, whose width of 0 makes ok() false.
  if (!data) return {};
  image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    image.pixels[i] = {data[4 * i], data[4 * i + 1], data[4 * i + 2], data[4 * i + 3]};
  }
  stbi_image_free(data);
  return image;
}

std::string fontsDir() { return FontList::defaultDirectory(); }

}  // namespace engine::render::test
