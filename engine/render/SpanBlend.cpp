#include "engine/render/SpanBlend.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/render/PixelFormat.h"

// Four pixels at a time as sixteen 16-bit lanes (one per channel), written with the compilers'
// portable vector extensions so the loops become SIMD on every target without relying on the
// auto-vectorizer; on x86-64 Linux an AVX2 version is also compiled and picked at load time when the
// processor has it. The arithmetic is exactly that of pixel::scale and pixel::over, which the
// shortest spans use directly.
#if defined(__x86_64__) && defined(__linux__) && !defined(__EMSCRIPTEN__)  // clones need ifunc
#define CRUNCHPUP_SIMD_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define CRUNCHPUP_SIMD_CLONES
#endif
#define CRUNCHPUP_INLINE inline __attribute__((always_inline))

namespace engine::render::blend {
namespace {

constexpr int kPixels = 4;
typedef std::uint16_t Lanes __attribute__((vector_size(32)));
typedef std::uint8_t Bytes __attribute__((vector_size(16)));
typedef std::uint32_t Quad __attribute__((vector_size(16)));

// Vectors go in and out by reference: passing 32-byte vectors by value between functions
// compiled with and without AVX would change how they are passed.
CRUNCHPUP_INLINE void load(Lanes& v, const std::uint32_t* p) {
  Bytes b;
  std::memcpy(&b, p, sizeof b);
  v = __builtin_convertvector(b, Lanes);
}

CRUNCHPUP_INLINE void store(std::uint32_t* p, const Lanes& v) {
  const Bytes b = __builtin_convertvector(v, Bytes);
  std::memcpy(p, &b, sizeof b);
}

CRUNCHPUP_INLINE void splat(Lanes& v, std::uint32_t p) {
  const std::uint32_t four[kPixels] = {p, p, p, p};
  load(v, four);
}

// x / 255 rounded, for x up to 255 * 255.
CRUNCHPUP_INLINE void div255(Lanes& x) {
  x += 128;
  x = (x + (x >> 8)) >> 8;
}

// v times each pixel's coverage byte (on all four of its channels), / 255.
CRUNCHPUP_INLINE void scaleBy(Lanes& v, const std::uint8_t* coverage) {
  std::uint32_t four;
  std::memcpy(&four, coverage, 4);
  const Quad q = Quad{} + four;
  Bytes b;
  std::memcpy(&b, &q, sizeof b);
  const Bytes spread = __builtin_shufflevector(b, b, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3);
  v *= __builtin_convertvector(spread, Lanes);
  div255(v);
}

// The four pixels at d become src over them.
CRUNCHPUP_INLINE void overAt(std::uint32_t* d, const Lanes& src) {
  Lanes dst;
  load(dst, d);
  Lanes keep =
      255 - __builtin_shufflevector(src, src, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
  keep *= dst;
  div255(keep);
  store(d, src + keep);
}

// Blends n pixels four at a time with four(d, s, c), which works in place on four pixels of dst
// (and reads four of src and coverage where given). The last n % 4 pixels are covered by one
// more group ending exactly at n, computed from the original pixels before the others are
// written: where it overlaps the group before, it writes the very values that group wrote.
// Spans shorter than four pixels go one pixel at a time through one(d, s, c).
template <class Four, class One>
CRUNCHPUP_INLINE void blendRun(std::uint32_t* dst, const std::uint32_t* src, const std::uint8_t* coverage,
                               int n, Four four, One one) {
  if (n < kPixels) {
    for (int i = 0; i < n; ++i) one(dst[i], src ? src[i] : 0u, coverage ? coverage[i] : std::uint8_t(0));
    return;
  }
  const int last = n - kPixels;
  std::uint32_t tail[kPixels];
  const bool ragged = n % kPixels != 0;
  if (ragged) {
    std::memcpy(tail, dst + last, sizeof tail);
    four(tail, src ? src + last : src, coverage ? coverage + last : coverage);
  }
  for (int i = 0; i + kPixels <= n; i += kPixels)
    four(dst + i, src ? src + i : src, coverage ? coverage + i : coverage);
  if (ragged) std::memcpy(dst + last, tail, sizeof tail);
}

}  // namespace

CRUNCHPUP_SIMD_CLONES
void solid(std::uint32_t* dst, int n, std::uint32_t src) {
  const std::uint32_t keep = 255u - pixel::alpha(src);
  if (keep == 0) {
    const Quad q = Quad{} + src;
    int i = 0;
    for (; i + kPixels <= n; i += kPixels) std::memcpy(dst + i, &q, sizeof q);
    for (; i < n; ++i) dst[i] = src;
    return;
  }
  Lanes s;
  splat(s, src);
  blendRun(
      dst, nullptr, nullptr, n,
      [&](std::uint32_t* d, const std::uint32_t*, const std::uint8_t*) {
        Lanes v;
        load(v, d);
        v *= std::uint16_t(keep);
        div255(v);
        store(d, s + v);
      },
      [&](std::uint32_t& d, std::uint32_t, std::uint8_t) { d = src + pixel::scale(d, keep); });
}

namespace {

CRUNCHPUP_INLINE void maskedSpan(std::uint32_t* dst, const std::uint8_t* coverage, int n, std::uint32_t src,
                                 const Lanes& s) {
  blendRun(
      dst, nullptr, coverage, n,
      [&](std::uint32_t* d, const std::uint32_t*, const std::uint8_t* c) {
        Lanes v = s;
        scaleBy(v, c);
        overAt(d, v);
      },
      [&](std::uint32_t& d, std::uint32_t, std::uint8_t c) { d = pixel::over(pixel::scale(src, c), d); });
}

}  // namespace

CRUNCHPUP_SIMD_CLONES
void solidMasked(std::uint32_t* dst, const std::uint8_t* coverage, int n, std::uint32_t src) {
  Lanes s;
  splat(s, src);
  maskedSpan(dst, coverage, n, src, s);
}

CRUNCHPUP_SIMD_CLONES
void solidMaskedRows(std::uint32_t* dst, int dstStride, const std::uint8_t* mask, int maskStride,
                     const std::uint16_t* inked, int from, int to, int left, int rows, std::uint32_t src) {
  Lanes s;
  splat(s, src);
  for (int r = 0; r < rows; ++r) {
    const int first = std::max(from, int(inked[2 * r])), end = std::min(to, int(inked[2 * r + 1]));
    if (first < end) {
      maskedSpan(dst + std::ptrdiff_t(r) * dstStride + left + first,
                 mask + std::ptrdiff_t(r) * maskStride + first, end - first, src, s);
    }
  }
}

CRUNCHPUP_SIMD_CLONES
void colors(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t coverage) {
  blendRun(
      dst, src, nullptr, n,
      [&](std::uint32_t* d, const std::uint32_t* s, const std::uint8_t*) {
        Lanes v;
        load(v, s);
        if (coverage != 255) {
          v *= std::uint16_t(coverage);
          div255(v);
        }
        overAt(d, v);
      },
      [&](std::uint32_t& d, std::uint32_t s, std::uint8_t) {
        d = pixel::over(pixel::scale(s, coverage), d);
      });
}

CRUNCHPUP_SIMD_CLONES
void colorsMasked(std::uint32_t* dst, const std::uint32_t* src, const std::uint8_t* coverage, int n) {
  blendRun(
      dst, src, coverage, n,
      [](std::uint32_t* d, const std::uint32_t* s, const std::uint8_t* c) {
        Lanes v;
        load(v, s);
        scaleBy(v, c);
        overAt(d, v);
      },
      [](std::uint32_t& d, std::uint32_t s, std::uint8_t c) { d = pixel::over(pixel::scale(s, c), d); });
}

}  // namespace engine::render::blend
