/*
 * Stores the picture as one block of premultiplied pixels, converting colours on clear and back to
 * straight alpha on readback.
 */
#include "engine/render/Framebuffer.h"

#include <algorithm>

namespace engine::render {

Framebuffer::Framebuffer(int width, int height) { resize(width, height); }

void Framebuffer::resize(int width, int height) {
  width_ = std::clamp(width, 0, kMaxSide);
  height_ = std::clamp(height, 0, kMaxSide);
  // Zeroes all pixels, so even a resize to the same size discards the picture.
  pixels_.assign(std::size_t(width_) * std::size_t(height_), 0u);
}

void Framebuffer::clear(Color color) { std::fill(pixels_.begin(), pixels_.end(), pixel::premultiply(color)); }

std::uint32_t Framebuffer::premultipliedPixel(int x, int y) const {
  // row() does no bounds check, so it has to happen here.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return row(y)[x];
}

Rgba8 Framebuffer::pixel(int x, int y) const { return pixel::unpremultiply(premultipliedPixel(x, y)); }

}  // namespace engine::render
