#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/CoverageAccumulator.h"
#include "engine/render/DrawList.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/SpanSource.h"

// Draws a DrawList into a Framebuffer, in order, blending each primitive over what is already
// there (premultiplied source-over). Edges are anti-aliased by exact area coverage. One
// Rasterizer keeps its working buffers between frames, so after the first frame at a given
// size it allocates nothing.
namespace engine::render {

class Rasterizer {
 public:
  void render(const DrawList& list, Framebuffer& target);

 private:
  void fill(const DrawList& list, std::size_t index, Framebuffer& target, const PixelRect& window);
  void glyphs(const DrawList& list, const DrawCommand& cmd, Framebuffer& target, const PixelRect& window);
  // Blends spans whose colour varies per pixel; shade(out, n, x, y) supplies the colours.
  // With an opaque shade, fully covered spans are shaded straight into the target.
  template <class Shade>
  void shadeCoverage(FillRule rule, Framebuffer& target, bool opaque, Shade&& shade);
  // Blends spans of one colour per span; color(x, y) gives it for a span starting at (x, y).
  template <class SpanColor>
  void solidCoverage(FillRule rule, Framebuffer& target, SpanColor&& color);

  // Rows drawn together: a band of a 1920-pixel-wide frame still fits a core's L2 cache.
  static constexpr int kBandRows = 64;
  CoverageAccumulator coverage_;
  // Colour tables of the list's gradients, built once per frame (a gradient spans several
  // bands); gradientOf_[command] picks one.
  std::vector<GradientTable> gradients_;
  std::vector<std::uint32_t> gradientOf_;
  std::vector<std::uint32_t> colors_;
};

}  // namespace engine::render
