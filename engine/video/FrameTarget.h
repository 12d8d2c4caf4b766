#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// The picture a film frame is drawn into: RGBA8, rows from the top, width * 4 bytes a row.
// The video player owns one per film and sizes it when the film is prepared.
class FrameTarget {
 public:
  // Allocates; every pixel becomes transparent black.
  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint8_t* pixels() { return pixels_.data(); }
  const std::uint8_t* pixels() const { return pixels_.data(); }
  std::uint8_t* pixel(int x, int y) { return pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4; }
  void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
