#include "engine/render/Image.h"

#include <cstring>

#include "engine/render/PixelFormat.h"

namespace engine::render {

void Image::assign(int width, int height, std::span<const std::uint8_t> rgba) {
  width_ = height_ = 0;
  pixels_.clear();
  if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) return;
  width_ = width;
  height_ = height;
  pixels_.resize(std::size_t(width) * std::size_t(height));
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    // An opaque texel is the same premultiplied, and its bytes are already in packed order
    // (a film's picture is opaque everywhere, and a film's frame is converted every frame).
    std::uint32_t texel;
    std::memcpy(&texel, &rgba[4 * i], 4);
    pixels_[i] = pixel::alpha(texel) == 255
                     ? texel
                     : pixel::premultiply(Rgba8{rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2], rgba[4 * i + 3]});
  }
}

}  // namespace engine::render
