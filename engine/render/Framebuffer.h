#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/PixelFormat.h"

// The picture the rasterizer draws into: width x height pixels, premultiplied RGBA8 (see
// PixelFormat.h), rows top to bottom. Hosts present pixels() or write it with writePng.
namespace engine::render {

class Framebuffer {
 public:
  // Sides are clamped to 0..kMaxSide, which keeps every pixel coordinate exact in a float.
  static constexpr int kMaxSide = 16384;

  Framebuffer() = default;
  Framebuffer(int width, int height);
  void resize(int width, int height);
  void clear(Color color = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  const std::uint32_t* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  std::span<const std::uint32_t> pixels() const { return pixels_; }

  // Straight-alpha readback; a point outside the picture reads as transparent black.
  Rgba8 pixel(int x, int y) const;
  // The stored premultiplied value.
  std::uint32_t premultipliedPixel(int x, int y) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace engine::render
