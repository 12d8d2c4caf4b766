#include "engine/render/SpanBlend.h"

#include <cstring>

#include "engine/render/PixelFormat.h"

// Four pixels at a time as sixteen 16-bit lanes (one per channel), written with the compilers'
// portable vector extensions so the loops become SIMD on every target without relying on the
// auto-vectorizer; on x86-64 an AVX2 version is also compiled and picked at load time when the
// processor has it. The arithmetic is exactly that of pixel::scale and pixel::over.
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#define CRUNCHPUP_SIMD_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define CRUNCHPUP_SIMD_CLONES
#endif
#define CRUNCHPUP_INLINE inline __attribute__((always_inline))
#if defined(__GNUC__) && !defined(__clang__)
// The 32-byte vectors never cross a function boundary (every helper is inlined and internal),
// so GCC's note that their calling convention differs with and without AVX does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace engine::render::blend {
namespace {

constexpr int kPixels = 4;
typedef std::uint16_t Lanes __attribute__((vector_size(32)));
typedef std::uint8_t Bytes __attribute__((vector_size(16)));
typedef std::uint32_t Quad __attribute__((vector_size(16)));

CRUNCHPUP_INLINE Lanes load(const std::uint32_t* p) {
  Bytes b;
  std::memcpy(&b, p, sizeof b);
  return __builtin_convertvector(b, Lanes);
}

CRUNCHPUP_INLINE void store(std::uint32_t* p, Lanes v) {
  const Bytes b = __builtin_convertvector(v, Bytes);
  std::memcpy(p, &b, sizeof b);
}

// x / 255 rounded, for x up to 255 * 255.
CRUNCHPUP_INLINE Lanes div255(Lanes x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

CRUNCHPUP_INLINE Lanes alphas(Lanes v) {
  return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
}

// Each pixel's coverage byte on all four of its channels.
CRUNCHPUP_INLINE Lanes spread(const std::uint8_t* c) {
  std::uint32_t four;
  std::memcpy(&four, c, 4);
  const Quad q = Quad{} + four;
  Bytes b;
  std::memcpy(&b, &q, sizeof b);
  const Bytes spreadBytes = __builtin_shufflevector(b, b, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3);
  return __builtin_convertvector(spreadBytes, Lanes);
}

CRUNCHPUP_INLINE Lanes over(Lanes src, Lanes dst) { return src + div255(dst * (255 - alphas(src))); }

CRUNCHPUP_INLINE Lanes splat(std::uint32_t p) {
  const std::uint32_t four[kPixels] = {p, p, p, p};
  return load(four);
}

// Blends n pixels four at a time with four(d, s, c), which works on four pixels of dst (and of
// src and coverage when given) in place. The last one to three pixels go through a zero-padded
// copy, so they take the same SIMD path as the rest.
template <class Four>
CRUNCHPUP_INLINE void blendRun(std::uint32_t* dst, const std::uint32_t* src, const std::uint8_t* coverage, int n,
                               Four four) {
  int i = 0;
  for (; i + kPixels <= n; i += kPixels) four(dst + i, src ? src + i : src, coverage ? coverage + i : coverage);
  const int rest = n - i;
  if (rest <= 0) return;
  std::uint32_t d[kPixels] = {}, s[kPixels] = {};
  std::uint8_t c[kPixels] = {};
  for (int k = 0; k < rest; ++k) {
    d[k] = dst[i + k];
    if (src) s[k] = src[i + k];
    if (coverage) c[k] = coverage[i + k];
  }
  four(d, s, c);
  for (int k = 0; k < rest; ++k) dst[i + k] = d[k];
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
  const Lanes s = splat(src), k = Lanes{} + std::uint16_t(keep);
  blendRun(dst, nullptr, nullptr, n, [&](std::uint32_t* d, const std::uint32_t*, const std::uint8_t*) {
    store(d, s + div255(load(d) * k));
  });
}

CRUNCHPUP_SIMD_CLONES
void solidMasked(std::uint32_t* dst, const std::uint8_t* coverage, int n, std::uint32_t src) {
  const Lanes s = splat(src);
  blendRun(dst, nullptr, coverage, n, [&](std::uint32_t* d, const std::uint32_t*, const std::uint8_t* c) {
    store(d, over(div255(s * spread(c)), load(d)));
  });
}

CRUNCHPUP_SIMD_CLONES
void colors(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t coverage) {
  if (coverage == 255) {
    blendRun(dst, src, nullptr, n, [](std::uint32_t* d, const std::uint32_t* s, const std::uint8_t*) {
      store(d, over(load(s), load(d)));
    });
    return;
  }
  const Lanes c = Lanes{} + std::uint16_t(coverage);
  blendRun(dst, src, nullptr, n, [&](std::uint32_t* d, const std::uint32_t* s, const std::uint8_t*) {
    store(d, over(div255(load(s) * c), load(d)));
  });
}

CRUNCHPUP_SIMD_CLONES
void colorsMasked(std::uint32_t* dst, const std::uint32_t* src, const std::uint8_t* coverage, int n) {
  blendRun(dst, src, coverage, n, [](std::uint32_t* d, const std::uint32_t* s, const std::uint8_t* c) {
    store(d, over(div255(load(s) * spread(c)), load(d)));
  });
}

}  // namespace engine::render::blend
