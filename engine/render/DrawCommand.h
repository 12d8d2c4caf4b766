#pragma once
#include <cstdint>

#include "engine/render/Color.h"
#include "engine/render/Paint.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Transform2D.h"

// One recorded primitive of a draw list, with everything resolved to device pixels at record
// time (transform, clip, opacity), so the rasterizer needs no state of its own.
namespace engine::render {

class Font;
class Image;

enum class PaintKind : std::uint8_t { Solid, LinearGradient, Image };

// How the covered pixels get their colour.
struct PaintRecord {
  PaintKind kind = PaintKind::Solid;
  Color color;        // Solid; straight alpha
  float opacity = 1;  // every kind; for Solid already folded into color.a
  // LinearGradient: t = gx * x + gy * y + g0 at a device pixel centre (x, y).
  float gx = 0, gy = 0, g0 = 0;
  std::uint32_t firstStop = 0, stopCount = 0;
  // Image: where a device point falls in the picture, in texels.
  const Image* image = nullptr;
  Transform2D deviceToImage;
};

struct DrawCommand {
  enum class Kind : std::uint8_t { Fill, Glyphs };
  Kind kind = Kind::Fill;
  FillRule rule = FillRule::NonZero;
  // Fill: contours [first, first + count) of the draw list's contour buffer.
  // Glyphs: glyphs [first, first + count) of the draw list's glyph list.
  std::uint32_t first = 0, count = 0;
  PixelRect clip;  // device pixels; also bounds the shape
  PaintRecord paint;
  // Glyphs: size in local units and the transform of the run's pen positions.
  float fontSize = 0;
  Transform2D transform;
};

// One glyph of a run, as text layout places it: pen position on the baseline, local units.
struct PlacedGlyph {
  Font* font = nullptr;
  std::uint32_t glyph = 0;
  Point pen;
};

}  // namespace engine::render
