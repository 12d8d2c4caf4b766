#pragma once
#include <cstdint>

// The inner loops of the rasterizer: premultiplied source-over blending of one row span.
// Plain loops over arrays, no per-pixel dispatch, so the compiler can vectorize them.
namespace engine::render::blend {

// dst = src over dst for n pixels of one colour; opaque colours become plain stores.
void solid(std::uint32_t* dst, int n, std::uint32_t src);
// One colour through a coverage mask (0..255 per pixel).
void solidMasked(std::uint32_t* dst, const std::uint8_t* coverage, int n, std::uint32_t src);
// The same for `rows` rows of a mask (a glyph), in one call: row r blends mask columns
// [max(from, inked[2r]), min(to, inked[2r+1])) onto dst row r at x = left + column. dst points
// at the first row's pixel 0 and rows are dstStride pixels apart; mask rows maskStride bytes.
void solidMaskedRows(std::uint32_t* dst, int dstStride, const std::uint8_t* mask, int maskStride,
                     const std::uint16_t* inked, int from, int to, int left, int rows, std::uint32_t src);
// Per-pixel colours, all scaled by one coverage (0..255).
void colors(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t coverage);
// Per-pixel colours through a coverage mask.
void colorsMasked(std::uint32_t* dst, const std::uint32_t* src, const std::uint8_t* coverage, int n);

}  // namespace engine::render::blend
