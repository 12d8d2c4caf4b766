#include "engine/render/CoverageAccumulator.h"

#include <algorithm>
#include <climits>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {
namespace {

// ceil for v >= 0 without a libm call (targets without SSE4.1 have no rounding instruction).
int ceilPositive(float v) {
  const int i = int(v);
  return float(i) < v ? i + 1 : i;
}

typedef float Floats __attribute__((vector_size(16)));
typedef std::int32_t Ints __attribute__((vector_size(16)));

// Running sums within four lanes: two shift-and-add steps.
Floats prefix(Floats v) {
  const Floats zero{};
  v += __builtin_shufflevector(v, zero, 4, 0, 1, 2);
  return v + __builtin_shufflevector(v, zero, 4, 5, 0, 1);
}

// Coverage 0..255 of four windings, as the low bytes of four ints.
Ints coverageOf(Floats winding, FillRule rule) {
  Floats a = (Floats)((Ints)winding & 0x7FFFFFFF);  // |winding|
  const Floats one = Floats{} + 1.0f;
  // A bitwise select of the lanes above one: every compiler takes it.
  auto aboveOneTake = [&](Floats b) {
    const Ints above = a > one;
    a = (Floats)(((Ints)a & ~above) | ((Ints)b & above));
  };
  if (rule == FillRule::EvenOdd) {
    a -= 2.0f * __builtin_convertvector(__builtin_convertvector(a * 0.5f, Ints), Floats);  // a >= 0
    aboveOneTake(2.0f - a);
  } else {
    aboveOneTake(one);
  }
  return __builtin_convertvector(a * 255.0f + 0.5f, Ints);
}

}  // namespace

void CoverageAccumulator::sweepBlock(float* cells, std::uint8_t* coverage, float& sum, FillRule rule) {
  static_assert(kBlock == 8);
  Floats lo, hi;
  std::memcpy(&lo, cells, sizeof lo);
  std::memcpy(&hi, cells + 4, sizeof hi);
  std::memset(cells, 0, kBlock * sizeof(float));
  lo = prefix(lo) + sum;
  hi = prefix(hi) + lo[3];
  sum = hi[3];
  const Ints a = coverageOf(lo, rule), b = coverageOf(hi, rule);
#if defined(__SSE2__)
  // Narrowing through the packing instructions; generic shuffles go through memory here.
  const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32((__m128i)a, (__m128i)b), _mm_setzero_si128());
  _mm_storel_epi64(reinterpret_cast<__m128i*>(coverage), bytes);
#else
  for (int i = 0; i < 4; ++i) {
    coverage[i] = std::uint8_t(a[i]);
    coverage[4 + i] = std::uint8_t(b[i]);
  }
#endif
}

void CoverageAccumulator::reset() {
  std::fill(cells_.begin(), cells_.end(), 0.0f);
  std::fill(dirty_.begin(), dirty_.end(), std::uint8_t(0));
  pending_ = false;
}

void CoverageAccumulator::begin(const PixelRect& window) {
  if (pending_) reset();  // an earlier shape was never swept
  window_ = window;
  const int w = std::max(0, window.width()), h = std::max(0, window.height());
  blocksPerRow_ = (w + 2 + kBlock - 1) / kBlock;
  stride_ = blocksPerRow_ * kBlock;  // a block never reaches into the next row
  const std::size_t cells = std::size_t(stride_) * std::size_t(h);
  if (cells_.size() < cells) cells_.resize(cells, 0.0f);
  const std::size_t blocks = std::size_t(blocksPerRow_) * std::size_t(h);
  if (dirty_.size() < blocks) dirty_.resize(blocks, 0);
  if (rowMin_.size() < std::size_t(h)) {
    rowMin_.resize(std::size_t(h));
    rowMax_.resize(std::size_t(h));
  }
  std::fill_n(rowMin_.begin(), h, INT_MAX);
  std::fill_n(rowMax_.begin(), h, -1);
  if (coverage_.size() < std::size_t(stride_)) coverage_.resize(std::size_t(stride_));
}

void CoverageAccumulator::addLine(Point a, Point b) {
  const float h = float(window_.height()), w = float(window_.width());
  float x0 = a.x - float(window_.x0), y0 = a.y - float(window_.y0);
  float x1 = b.x - float(window_.x0), y1 = b.y - float(window_.y0);
  if (y0 == y1 || !(std::max(y0, y1) > 0.0f) || !(std::min(y0, y1) < h)) return;
  // Rows above and below the window receive nothing.
  const float dxdy = (x1 - x0) / (y1 - y0);
  auto clipY = [&](float& x, float& y) {
    const float target = y < 0.0f ? 0.0f : (y > h ? h : y);
    if (target != y) {
      x += dxdy * (target - y);
      y = target;
    }
  };
  clipY(x0, y0);
  clipY(x1, y1);
  // Columns left of the window still cover it: there the edge is moved onto the window's left
  // side, which keeps the winding it adds to every pixel to its right. Right of the window
  // it is moved onto the right side, where it only touches cells that are never shown.
  float ts[2];
  int n = 0;
  if ((x0 < 0.0f) != (x1 < 0.0f)) ts[n++] = (0.0f - x0) / (x1 - x0);
  if ((x0 > w) != (x1 > w)) ts[n++] = (w - x0) / (x1 - x0);
  if (n == 2 && ts[0] > ts[1]) std::swap(ts[0], ts[1]);
  float px = x0, py = y0;
  for (int i = 0; i <= n; ++i) {
    const float t = i < n ? ts[i] : 1.0f;
    const float qx = i < n ? x0 + (x1 - x0) * t : x1, qy = i < n ? y0 + (y1 - y0) * t : y1;
    addInside(std::clamp(px, 0.0f, w), py, std::clamp(qx, 0.0f, w), qy);
    px = qx, py = qy;
  }
  pending_ = true;
}

// x in [0, width], y in [0, height], window-relative.
void CoverageAccumulator::addInside(float x0, float y0, float x1, float y1) {
  if (y0 == y1) return;
  float dir = 1.0f;
  if (y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
    dir = -1.0f;
  }
  const float dxdy = (x1 - x0) / (y1 - y0);
  const int rowEnd = std::min(ceilPositive(y1), window_.height());
  float x = x0;
  for (int row = int(y0); row < rowEnd; ++row) {
    const float bottom = std::min(float(row + 1), y1);
    const float dy = bottom - std::max(float(row), y0);
    const float xNext = bottom == y1 ? x1 : x0 + dxdy * (bottom - y0);
    if (dy > 0.0f) addRowSpan(row, x, xNext, dy * dir);
    x = xNext;
  }
}

// The part of an edge inside one row: it enters at xFrom, leaves at xTo and spans height
// |d| (the sign is its direction). Each cell gets the change in covered area from its left
// neighbour, so that the row's running sum is the area of each pixel right of the edge.
void CoverageAccumulator::addRowSpan(int row, float xFrom, float xTo, float d) {
  float* cell = cells_.data() + std::size_t(row) * std::size_t(stride_);
  const float xa = std::min(xFrom, xTo), xb = std::max(xFrom, xTo);
  const int ia = int(xa);
  int last;
  if (xb <= float(ia + 1)) {
    // Within one cell: the area right of the edge is 1 - its mean position in the cell.
    const float mid = 0.5f * (xFrom + xTo) - float(ia);
    cell[ia] += d * (1.0f - mid);
    cell[ia + 1] += d * mid;
    last = ia + 1;
  } else {
    const int ib = ceilPositive(xb);   // one past the last cell the edge crosses
    const float s = 1.0f / (xb - xa);  // the edge's height per unit of x, over |d|
    const float fa = xa - float(ia);
    const float fb = xb - float(ib - 1);
    const float first = 0.5f * s * (1.0f - fa) * (1.0f - fa);
    const float after = 0.5f * s * fb * fb;
    cell[ia] += d * first;
    if (ib == ia + 2) {
      cell[ia + 1] += d * (1.0f - first - after);
    } else {
      const float second = s * (1.5f - fa);
      cell[ia + 1] += d * (second - first);
      for (int i = ia + 2; i < ib - 1; ++i) cell[i] += d * s;
      const float beforeLast = second + float(ib - ia - 3) * s;
      cell[ib - 1] += d * (1.0f - beforeLast - after);
    }
    cell[ib] += d * after;
    last = ib;
  }
  int& lo = rowMin_[std::size_t(row)];
  int& hi = rowMax_[std::size_t(row)];
  lo = std::min(lo, ia);
  hi = std::max(hi, last);
  std::uint8_t* dirty = dirty_.data() + std::size_t(row) * std::size_t(blocksPerRow_);
  // Nearly always one or two blocks; a long run only for a nearly horizontal edge.
  const int firstBlock = ia / kBlock, lastBlock = last / kBlock;
  dirty[firstBlock] = 1;
  dirty[lastBlock] = 1;
  if (lastBlock - firstBlock > 1)
    std::memset(dirty + firstBlock + 1, 1, std::size_t(lastBlock - firstBlock - 1));
}

}  // namespace engine::render
