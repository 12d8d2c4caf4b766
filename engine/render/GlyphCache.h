#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Rendered glyph coverage bitmaps of one font, keyed by glyph and size, so text costs a copy per
// frame instead of a rasterization. Bounded in entries and bytes: when full, the glyphs used
// longest ago make room. A hit never allocates.
namespace engine::render {

// Coverage bytes, `width` per row; (left, top) is the offset of the bitmap's top-left corner
// from the pen position on the baseline, in pixels (y down).
struct GlyphBitmap {
  int width = 0, height = 0, left = 0, top = 0;
  const std::uint8_t* pixels = nullptr;
  bool empty() const { return width <= 0 || height <= 0; }
};

class GlyphCache {
 public:
  explicit GlyphCache(std::size_t maxBytes = std::size_t(2) << 20, std::size_t maxEntries = 2048);

  // The cached bitmap, or null. Marks it as just used.
  const GlyphBitmap* find(std::uint32_t glyph, std::uint32_t sizeKey);
  // Room for a new bitmap of width x height bytes, evicting as needed; the pixels stay valid
  // until the next insert.
  std::uint8_t* insert(std::uint32_t glyph, std::uint32_t sizeKey, int width, int height, int left, int top);

  std::size_t entryCount() const { return index_.size(); }
  std::size_t byteCount() const { return bytes_; }

 private:
  struct Entry {
    std::uint64_t key = 0;
    std::uint64_t lastUse = 0;
    bool used = false;
    GlyphBitmap bitmap;
    std::vector<std::uint8_t> pixels;
  };
  void evictOldest();

  std::size_t maxBytes_, maxEntries_;
  std::size_t bytes_ = 0;
  std::uint64_t clock_ = 0;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> free_;
  std::unordered_map<std::uint64_t, std::uint32_t> index_;
};

}  // namespace engine::render
