#include "engine/render/SpanSource.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/PixelFormat.h"

namespace engine::render {
namespace {

struct Premultiplied {
  float r, g, b, a;
};

Premultiplied premultiplied(const Color& c) {
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  return {std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a, std::clamp(c.b, 0.0f, 1.0f) * a,
          a};
}

// The texel up and left of a sample point and the weights (0..256) of its right and lower
// neighbours. Texel centres sit at half-integers.
struct BilinearTap {
  int x, y;
  std::uint32_t fx, fy;
};

BilinearTap tapAt(float u, float v, int width, int height) {
  // Clamped first so the float to int conversion stays defined for any transform.
  u = std::clamp(u - 0.5f, -1.0f, float(width));
  v = std::clamp(v - 0.5f, -1.0f, float(height));
  const float fu = std::floor(u), fv = std::floor(v);
  return {int(fu), int(fv), std::uint32_t((u - fu) * 256.0f), std::uint32_t((v - fv) * 256.0f)};
}

// Whether the n samples of a row from p fall on the centres of n neighbouring texels of one
// row, all inside the image: the first and the last tap both without fractions, n - 1 texels
// apart, on the same texel row (the taps move linearly, so those between fall on centres too).
bool copiesTexels(Point p, const Transform2D& m, int n, int width, int height) {
  const BilinearTap first = tapAt(p.x, p.y, width, height);
  const BilinearTap last = tapAt(p.x + m.a * float(n - 1), p.y + m.b * float(n - 1), width, height);
  return first.fx == 0 && first.fy == 0 && last.fx == 0 && last.fy == 0 && last.y == first.y &&
         last.x - first.x == n - 1 && first.x >= 0 && last.x < width && first.y >= 0 && first.y < height;
}

// a + (b - a) * w / 256 on every channel, w in 0..256.
std::uint32_t lerpPixel(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  const std::uint32_t iw = 256u - w;
  const std::uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  const std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
  return rb | ag;
}

}  // namespace

void GradientTable::build(std::span<const GradientStop> stops, float opacity) {
  opaque_ = true;
  for (int i = 0; i < kSize; ++i) {
    const float t = float(i) / float(kSize - 1);
    std::size_t j = 0;
    while (j + 1 < stops.size() && stops[j + 1].offset <= t) ++j;
    Premultiplied c = premultiplied(stops[j].color);
    if (j + 1 < stops.size() && t > stops[j].offset) {
      const Premultiplied next = premultiplied(stops[j + 1].color);
      const float f = (t - stops[j].offset) / (stops[j + 1].offset - stops[j].offset);
      c = {c.r + (next.r - c.r) * f, c.g + (next.g - c.g) * f, c.b + (next.b - c.b) * f,
           c.a + (next.a - c.a) * f};
    }
    const std::uint32_t a = pixel::toByte(c.a * opacity);
    auto channel = [&](float v) { return std::min(a, pixel::toByte(v * opacity)); };
    table_[std::size_t(i)] = pixel::pack(channel(c.r), channel(c.g), channel(c.b), a);
    opaque_ = opaque_ && a == 255;
  }
}

std::uint32_t GradientTable::at(int x, int y, const PaintRecord& paint) const {
  std::uint32_t c;
  fill(&c, 1, x, y, paint);
  return c;
}

void GradientTable::fill(std::uint32_t* out, int n, int x0, int y, const PaintRecord& paint) const {
  const float start = paint.gx * (float(x0) + 0.5f) + paint.gy * (float(y) + 0.5f) + paint.g0;
  const float scale = float(kSize - 1);
  for (int i = 0; i < n; ++i) {
    const float t = (start + paint.gx * float(i)) * scale + 0.5f;
    out[i] = table_[std::size_t(std::clamp(t, 0.0f, scale))];
  }
}

namespace sample {

void image(std::uint32_t* out, int n, int x0, int y, const Image& img, const Transform2D& m,
           std::uint32_t opacity) {
  const int w = img.width(), h = img.height();
  const Point p = m.apply({float(x0) + 0.5f, float(y) + 0.5f});
  if (n > 0 && copiesTexels(p, m, n, w, h)) {
    // Pixels on texel centres, one texel a pixel (a picture shown at its own size, such as a
    // film on a screen of its size): bilinear weights of 0 would give the texels themselves.
    const BilinearTap first = tapAt(p.x, p.y, w, h);
    const std::uint32_t* row = img.row(first.y);
    for (int i = 0; i < n; ++i) {
      const std::uint32_t texel = row[first.x + i];
      out[i] = opacity == 255 ? texel : pixel::scale(texel, opacity);
    }
    return;
  }
  for (int i = 0; i < n; ++i) {
    const BilinearTap tap = tapAt(p.x + m.a * float(i), p.y + m.b * float(i), w, h);
    const int xa = std::clamp(tap.x, 0, w - 1), xb = std::clamp(tap.x + 1, 0, w - 1);
    const std::uint32_t* top = img.row(std::clamp(tap.y, 0, h - 1));
    const std::uint32_t* bottom = img.row(std::clamp(tap.y + 1, 0, h - 1));
    const std::uint32_t texel =
        lerpPixel(lerpPixel(top[xa], top[xb], tap.fx), lerpPixel(bottom[xa], bottom[xb], tap.fx), tap.fy);
    out[i] = opacity == 255 ? texel : pixel::scale(texel, opacity);
  }
}

void mask(std::uint32_t* out, int n, int x0, int y, const std::uint8_t* bitmap, int width, int height,
          const Transform2D& m, std::uint32_t color) {
  auto at = [&](int x, int yy) -> std::uint32_t {
    return (x < 0 || yy < 0 || x >= width || yy >= height) ? 0u : bitmap[yy * width + x];
  };
  const Point p = m.apply({float(x0) + 0.5f, float(y) + 0.5f});
  for (int i = 0; i < n; ++i) {
    const BilinearTap t = tapAt(p.x + m.a * float(i), p.y + m.b * float(i), width, height);
    const std::uint32_t top = at(t.x, t.y) * (256u - t.fx) + at(t.x + 1, t.y) * t.fx;
    const std::uint32_t bottom = at(t.x, t.y + 1) * (256u - t.fx) + at(t.x + 1, t.y + 1) * t.fx;
    const std::uint32_t value = (top * (256u - t.fy) + bottom * t.fy + 32768u) >> 16;
    out[i] = pixel::scale(color, value);
  }
}

}  // namespace sample
}  // namespace engine::render
