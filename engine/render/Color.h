#pragma once
#include <cstdint>

// Colours as the drawing API takes them: four channels 0..1 with straight (not premultiplied)
// alpha. The rasterizer premultiplies internally.
namespace engine::render {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  // 0xRRGGBB, the way designers write colours down.
  static constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
            alpha};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine::render
