#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "engine/render/DrawCommand.h"

// Colours for paints that vary per pixel, one row span at a time: linear gradients through a
// lookup table, images and glyph masks by bilinear sampling. Each fills out[0..n) for the
// pixels (x0 + i, y), sampled at pixel centres.
namespace engine::render {

class Image;

class GradientTable {
 public:
  static constexpr int kSize = 256;
  // Stops interpolated in premultiplied space (a fade to transparent does not darken),
  // times opacity.
  void build(std::span<const GradientStop> stops, float opacity);
  void fill(std::uint32_t* out, int n, int x0, int y, const PaintRecord& paint) const;
  // The colour at one pixel; for gradients that do not change along a row.
  std::uint32_t at(int x, int y, const PaintRecord& paint) const;
  // True when every colour is opaque, so fully covered spans can be written straight out.
  bool opaque() const { return opaque_; }

 private:
  std::array<std::uint32_t, kSize> table_{};
  bool opaque_ = false;
};

namespace sample {

// Premultiplied texels, clamped at the edges, times opacity (0..255).
void image(std::uint32_t* out, int n, int x0, int y, const Image& image, const Transform2D& deviceToImage,
           std::uint32_t opacity);
// A coverage bitmap (width x height bytes) as colour `premultipliedColor` times the mask;
// outside the bitmap the mask is 0.
void mask(std::uint32_t* out, int n, int x0, int y, const std::uint8_t* bitmap, int width, int height,
          const Transform2D& deviceToBitmap, std::uint32_t premultipliedColor);

}  // namespace sample
}  // namespace engine::render
