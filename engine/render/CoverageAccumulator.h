#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Point.h"

// Exact-area anti-aliasing: every edge of a shape adds, to each pixel cell it crosses, the
// signed area it sweeps there; a running sum along each row then gives, for every pixel, the
// fraction of it the shape covers (the winding, for overlapping contours). No supersampling.
//
// Cells are also grouped in blocks of kBlock; a block no edge touched has the same coverage
// throughout, so sweep() hands it on as one constant span (fully covered interiors become
// plain fills) without visiting its cells.
namespace engine::render {

class CoverageAccumulator {
 public:
  static constexpr int kBlock = 8;

  // Starts a shape whose coverage is wanted inside window (device pixels).
  void begin(const PixelRect& window);
  // One edge, device pixels; edges may reach outside the window.
  void addLine(Point a, Point b);

  // Calls emit(y, x0, x1, coverage, constant) for the covered spans of every row, left to
  // right, in device pixels [x0, x1): coverage points at x1 - x0 values 0..255, or is null
  // when the whole span has coverage `constant` (1..255). Leaves the cells zeroed for the
  // next shape.
  template <class Emit>
  void sweep(FillRule rule, Emit&& emit);

 private:
  void addInside(float x0, float y0, float x1, float y1);
  void addRowSpan(int row, float xFrom, float xTo, float d);
  void reset();

  // The running sum through one block of cells (zeroing them) and their coverage, four cells
  // at a time in SIMD (16-byte vectors, which every x86-64 and WebAssembly SIMD target has).
  static void sweepBlock(float* cells, std::uint8_t* coverage, float& sum, FillRule rule);

  static std::uint8_t toCoverage(float winding, FillRule rule) {
    float v = std::fabs(winding);
    if (rule == FillRule::EvenOdd) {
      v -= 2.0f * float(int(v * 0.5f));  // v >= 0: truncation is floor
      if (v > 1.0f) v = 2.0f - v;
    } else {
      v = std::min(v, 1.0f);
    }
    return std::uint8_t(v * 255.0f + 0.5f);
  }

  PixelRect window_;
  int stride_ = 0, blocksPerRow_ = 0;
  bool pending_ = false;             // lines were added since the last sweep
  std::vector<float> cells_;         // stride_ per row: the window's width + 2
  std::vector<std::uint8_t> dirty_;  // blocksPerRow_ per row
  std::vector<int> rowMin_, rowMax_;
  std::vector<std::uint8_t> coverage_;
};

template <class Emit>
void CoverageAccumulator::sweep(FillRule rule, Emit&& emit) {
  const int w = window_.width(), h = window_.height();
  // In locals: every coverage byte stored could alias the vectors' own pointers otherwise,
  // and the compiler would reload them for each cell.
  std::uint8_t* const coverage = coverage_.data();
  const int* const rowMin = rowMin_.data();
  const int* const rowMax = rowMax_.data();
  int runStart = 0, runEnd = 0, runValue = -2;  // -1: varying coverage, -2: no run
  int y = 0;
  auto flush = [&] {
    if (runValue == -1) {  // edge blocks often start or end outside the shape
      while (runStart < runEnd && coverage[runStart] == 0) ++runStart;
      while (runEnd > runStart && coverage[runEnd - 1] == 0) --runEnd;
    }
    if (runValue != -2 && runValue != 0 && runStart < runEnd) {
      emit(y + window_.y0, window_.x0 + runStart, window_.x0 + runEnd,
           runValue < 0 ? coverage + runStart : nullptr, std::uint8_t(runValue < 0 ? 0 : runValue));
    }
    runValue = -2;
  };
  auto push = [&](int start, int end, int value) {
    if (end > w) end = w;
    if (start >= end) return;
    if (value == runValue && start == runEnd) {
      runEnd = end;
      return;
    }
    flush();
    runStart = start, runEnd = end, runValue = value;
  };
  for (y = 0; y < h; ++y) {
    const int lo = rowMin[y], hi = rowMax[y];
    if (lo > hi) continue;
    float* cell = cells_.data() + std::size_t(y) * std::size_t(stride_);
    std::uint8_t* dirty = dirty_.data() + std::size_t(y) * std::size_t(blocksPerRow_);
    float sum = 0;
    const int lastBlock = hi / kBlock;
    for (int block = lo / kBlock; block <= lastBlock;) {
      const int start = block * kBlock;
      if (!dirty[block]) {  // no edge here: the coverage stays what it was
        int end = block + 1;
        std::uint64_t eight;  // skip clean blocks eight at a time
        while (end + 8 <= lastBlock + 1 && (std::memcpy(&eight, dirty + end, 8), eight == 0)) end += 8;
        while (end <= lastBlock && !dirty[end]) ++end;
        push(start, std::min(end * kBlock, hi + 1), toCoverage(sum, rule));
        block = end;
        continue;
      }
      dirty[block] = 0;
      const int end = std::min(start + kBlock, hi + 1);
      sweepBlock(cell + start, coverage + start, sum, rule);
      push(start, end, -1);
      ++block;
    }
    flush();
  }
  pending_ = false;
}

}  // namespace engine::render
