/*
 * Sizes and fills a picture's byte buffer, four bytes a pixel.
 */
#include "engine/video/FrameTarget.h"

namespace engine {

void FrameTarget::resize(int width, int height) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  // Widened before multiplying, so the byte count is not worked out in int.
  pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

void FrameTarget::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = r;
    pixels_[i + 1] = g;
    pixels_[i + 2] = b;
    pixels_[i + 3] = a;
  }
}

}  // namespace engine
