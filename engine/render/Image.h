#pragma once
#include <cstdint>
#include <span>
#include <vector>

// A picture to draw with DrawList::drawImage. It is made from straight-alpha RGBA8 texels and
// keeps them premultiplied, so bilinear sampling never bleeds the colour of transparent texels
// into their neighbours.
namespace engine::render {

class Image {
 public:
  Image() = default;
  // rgba: width * height * 4 bytes, rows top to bottom. A size that does not match the data
  // gives an empty image, which draws nothing.
  Image(int width, int height, std::span<const std::uint8_t> rgba) { assign(width, height, rgba); }
  // Replaces the picture, reusing the storage when it is large enough (a film's frames).
  void assign(int width, int height, std::span<const std::uint8_t> rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint32_t* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace engine::render
