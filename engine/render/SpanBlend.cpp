#include "engine/render/SpanBlend.h"

#include <algorithm>

#include "engine/render/PixelFormat.h"

namespace engine::render::blend {

void solid(std::uint32_t* dst, int n, std::uint32_t src) {
  const std::uint32_t keep = 255u - pixel::alpha(src);
  if (keep == 0) {
    std::fill_n(dst, n, src);
    return;
  }
  for (int i = 0; i < n; ++i) dst[i] = src + pixel::scale(dst[i], keep);
}

void solidMasked(std::uint32_t* dst, const std::uint8_t* coverage, int n, std::uint32_t src) {
  for (int i = 0; i < n; ++i) dst[i] = pixel::over(pixel::scale(src, coverage[i]), dst[i]);
}

void colors(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t coverage) {
  if (coverage == 255) {
    for (int i = 0; i < n; ++i) dst[i] = pixel::over(src[i], dst[i]);
    return;
  }
  for (int i = 0; i < n; ++i) dst[i] = pixel::over(pixel::scale(src[i], coverage), dst[i]);
}

void colorsMasked(std::uint32_t* dst, const std::uint32_t* src, const std::uint8_t* coverage, int n) {
  for (int i = 0; i < n; ++i) dst[i] = pixel::over(pixel::scale(src[i], coverage[i]), dst[i]);
}

}  // namespace engine::render::blend
