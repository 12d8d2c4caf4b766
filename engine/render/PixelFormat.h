#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/render/Color.h"

// How pixels are kept in memory: 32 bits, bytes R, G, B, A in that order, colour channels
// premultiplied by alpha (so blending and bilinear filtering need no division).
namespace engine::render {

static_assert(std::endian::native == std::endian::little, "pixels are packed for little-endian hosts");

// Straight-alpha 8-bit channels, as PNG files and tests want them.
struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend constexpr bool operator==(const Rgba8&, const Rgba8&) = default;
};

namespace pixel {

constexpr std::uint32_t pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}
constexpr std::uint32_t alpha(std::uint32_t p) { return p >> 24; }

// x * y / 255, rounded, for x, y in 0..255.
constexpr std::uint32_t mul255(std::uint32_t x, std::uint32_t y) {
  const std::uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// Every channel of p times k / 255 (k in 0..255), rounded, two channels per multiply.
constexpr std::uint32_t scale(std::uint32_t p, std::uint32_t k) {
  std::uint32_t rb = (p & 0x00FF00FFu) * k + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  std::uint32_t ag = ((p >> 8) & 0x00FF00FFu) * k + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

// Source over destination, both premultiplied.
constexpr std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
  return src + scale(dst, 255u - alpha(src));
}

inline std::uint32_t toByte(float v) { return std::uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

inline std::uint32_t premultiply(const Color& c) {
  const std::uint32_t a = toByte(c.a);
  return pack(mul255(toByte(c.r), a), mul255(toByte(c.g), a), mul255(toByte(c.b), a), a);
}

constexpr std::uint32_t premultiply(Rgba8 c) {
  return pack(mul255(c.r, c.a), mul255(c.g, c.a), mul255(c.b, c.a), c.a);
}

constexpr Rgba8 unpremultiply(std::uint32_t p) {
  const std::uint32_t a = alpha(p);
  if (a == 0) return {};
  auto channel = [a](std::uint32_t v) {
    return std::uint8_t(std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
  };
  return {channel(p & 0xFF), channel((p >> 8) & 0xFF), channel((p >> 16) & 0xFF), std::uint8_t(a)};
}

}  // namespace pixel
}  // namespace engine::render
