#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/SpanBlend.h"

namespace engine::render {

void Rasterizer::render(const DrawList& list, Framebuffer& target) {
  if (colors_.size() < std::size_t(target.width())) colors_.resize(std::size_t(target.width()));
  const auto commands = list.commands();
  gradientOf_.resize(commands.size());
  std::size_t tables = 0;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const PaintRecord& paint = commands[i].paint;
    if (commands[i].kind != DrawCommand::Kind::Fill || paint.kind != PaintKind::LinearGradient) continue;
    if (gradients_.size() <= tables) gradients_.resize(tables + 1);
    gradients_[tables].build(list.stops().subspan(paint.firstStop, paint.stopCount), paint.opacity);
    gradientOf_[i] = std::uint32_t(tables++);
  }
  // The frame is drawn one band of rows at a time, every primitive that reaches into the band
  // in order, so the band's pixels stay in the processor's cache while all of them blend.
  for (int top = 0; top < target.height(); top += kBandRows) {
    const PixelRect band{0, top, target.width(), std::min(target.height(), top + kBandRows)};
    for (std::size_t i = 0; i < commands.size(); ++i) {
      const PixelRect window = commands[i].clip.intersect(band);
      if (window.empty()) continue;
      if (commands[i].kind == DrawCommand::Kind::Fill) {
        fill(list, i, target, window);
      } else {
        glyphs(list, commands[i], target, window);
      }
    }
  }
}

namespace {

// Nearest integer, halves up, without a library call (no rounding instruction before SSE4.1).
int roundToInt(float v) {
  const float up = v + 0.5f;
  const int i = int(up);
  return float(i) > up ? i - 1 : i;
}

// Shapes are drawn row by row and a framebuffer row is far from the next one in memory, too far
// for the hardware to guess: ask for the next row's pixels while this row is blended.
void prefetchBelow(const Framebuffer& target, int y, int x0, int x1) {
  if (y + 1 >= target.height()) return;
  const std::uint32_t* below = target.row(y + 1);
  __builtin_prefetch(below + x0, 1);
  __builtin_prefetch(below + x1 - 1, 1);
}

}  // namespace

template <class SpanColor>
void Rasterizer::solidCoverage(FillRule rule, Framebuffer& target, SpanColor&& color) {
  coverage_.sweep(rule, [&](int y, int x0, int x1, const std::uint8_t* cov, std::uint8_t constant) {
    prefetchBelow(target, y, x0, x1);
    std::uint32_t* dst = target.row(y) + x0;
    const std::uint32_t c = color(x0, y);
    if (cov) {
      blend::solidMasked(dst, cov, x1 - x0, c);
    } else {
      blend::solid(dst, x1 - x0, constant == 255 ? c : pixel::scale(c, constant));
    }
  });
}

template <class Shade>
void Rasterizer::shadeCoverage(FillRule rule, Framebuffer& target, bool opaque, Shade&& shade) {
  coverage_.sweep(rule, [&](int y, int x0, int x1, const std::uint8_t* cov, std::uint8_t constant) {
    prefetchBelow(target, y, x0, x1);
    const int n = x1 - x0;
    std::uint32_t* dst = target.row(y) + x0;
    if (opaque && !cov && constant == 255) {
      shade(dst, n, x0, y);
      return;
    }
    shade(colors_.data(), n, x0, y);
    if (cov) {
      blend::colorsMasked(dst, colors_.data(), cov, n);
    } else {
      blend::colors(dst, colors_.data(), n, constant);
    }
  });
}

void Rasterizer::fill(const DrawList& list, std::size_t index, Framebuffer& target, const PixelRect& window) {
  const DrawCommand& cmd = list.commands()[index];
  const ContourBuffer& contours = list.contours();
  coverage_.begin(window);
  for (std::uint32_t c = cmd.first; c < cmd.first + cmd.count; ++c) {
    const auto pts = contours.points(contours.contour(c));
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) coverage_.addLine(pts[i], pts[i + 1]);
    coverage_.addLine(pts.back(), pts.front());
  }
  const PaintRecord& paint = cmd.paint;
  switch (paint.kind) {
    case PaintKind::Solid: {
      const std::uint32_t color = pixel::premultiply(paint.color);
      solidCoverage(cmd.rule, target, [color](int, int) { return color; });
      break;
    }
    case PaintKind::LinearGradient: {
      const GradientTable& gradient = gradients_[gradientOf_[index]];
      if (paint.gx == 0) {  // one colour along each row
        solidCoverage(cmd.rule, target, [&](int x, int y) { return gradient.at(x, y, paint); });
      } else {
        shadeCoverage(cmd.rule, target, gradient.opaque(),
                      [&](std::uint32_t* out, int n, int x, int y) { gradient.fill(out, n, x, y, paint); });
      }
      break;
    }
    case PaintKind::Image: {
      const std::uint32_t opacity = pixel::toByte(paint.opacity);
      shadeCoverage(cmd.rule, target, false, [&](std::uint32_t* out, int n, int x, int y) {
        sample::image(out, n, x, y, *paint.image, paint.deviceToImage, opacity);
      });
      break;
    }
  }
}

// Glyphs under a plain scale and translation are copied onto the pixel grid at whole-pixel
// pen positions, which keeps small text crisp. Under rotation or shear each glyph bitmap is
// drawn as a textured quad through the coverage rasterizer instead.
void Rasterizer::glyphs(const DrawList& list, const DrawCommand& cmd, Framebuffer& target,
                        const PixelRect& window) {
  const Transform2D& m = cmd.transform;
  const float scale = m.uniformScale();
  const float size = cmd.fontSize * scale;
  if (!(size > 0)) return;
  const std::uint32_t color = pixel::premultiply(cmd.paint.color);
  const bool onGrid = m.isTranslateScale();
  const float reach = 2 * size;  // no glyph strays farther from its pen (see drawGlyphs)
  for (const PlacedGlyph& g : list.glyphs().subspan(cmd.first, cmd.count)) {
    if (!g.font) continue;
    if (onGrid) {
      const Point pen = m.apply(g.pen);
      if (pen.y + reach < float(window.y0) || pen.y - reach > float(window.y1) ||
          pen.x + reach < float(window.x0) || pen.x - reach > float(window.x1)) {
        continue;
      }
    }
    const GlyphBitmap bitmap = g.font->glyphBitmap(g.glyph, size);
    if (bitmap.empty()) continue;
    if (onGrid) {
      const Point pen = m.apply(g.pen);
      if (!(std::fabs(pen.x) < 1e7f && std::fabs(pen.y) < 1e7f)) continue;
      const int left = roundToInt(pen.x) + bitmap.left, top = roundToInt(pen.y) + bitmap.top;
      const PixelRect box = PixelRect{left, top, left + bitmap.width, top + bitmap.height}.intersect(window);
      if (box.empty()) continue;
      blend::solidMaskedRows(
          target.row(box.y0), target.width(), bitmap.pixels + (box.y0 - top) * bitmap.width, bitmap.width,
          bitmap.inked + 2 * (box.y0 - top), box.x0 - left, box.x1 - left, left, box.height(), color);
      continue;
    }
    const Transform2D texelToDevice = m * Transform2D::translation(g.pen.x, g.pen.y) *
                                      Transform2D::scaling(1.0f / scale, 1.0f / scale) *
                                      Transform2D::translation(float(bitmap.left), float(bitmap.top));
    const Transform2D deviceToTexel = texelToDevice.inverse();
    const float w = float(bitmap.width), h = float(bitmap.height);
    const Point quad[4] = {texelToDevice.apply({0, 0}), texelToDevice.apply({w, 0}),
                           texelToDevice.apply({w, h}), texelToDevice.apply({0, h})};
    coverage_.begin(window);
    for (int i = 0; i < 4; ++i) coverage_.addLine(quad[i], quad[(i + 1) % 4]);
    shadeCoverage(FillRule::NonZero, target, false, [&](std::uint32_t* out, int n, int x, int y) {
      sample::mask(out, n, x, y, bitmap.pixels, bitmap.width, bitmap.height, deviceToTexel, color);
    });
  }
}

}  // namespace engine::render
