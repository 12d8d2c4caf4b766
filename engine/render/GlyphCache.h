#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Rendered glyph coverage bitmaps of one font, keyed by glyph and size, so text costs a copy per
// frame instead of a rasterization. Bounded in entries and bytes: when full, the glyphs used
// longest ago make room. A hit never allocates.
namespace engine::render {

// Coverage bytes, `width` per row; (left, top) is the offset of the bitmap's top-left corner
// from the pen position on the baseline, in pixels (y down). inked[2 * row] and
// inked[2 * row + 1] bound the non-zero bytes of each row, so blitting skips the empty parts.
struct GlyphBitmap {
  int width = 0, height = 0, left = 0, top = 0;
  const std::uint8_t* pixels = nullptr;
  const std::uint16_t* inked = nullptr;
  bool empty() const { return width <= 0 || height <= 0; }
};

class GlyphCache {
 public:
  explicit GlyphCache(std::size_t maxBytes = std::size_t(2) << 20, std::size_t maxEntries = 2048);

  // The cached bitmap, or null. Marks it as just used.
  const GlyphBitmap* find(std::uint32_t glyph, std::uint32_t sizeKey);
  // Adds a bitmap of width x height bytes, evicting as needed; render(pixels) draws it into
  // zeroed memory. The result stays valid until the next insert.
  template <class Render>
  GlyphBitmap insert(std::uint32_t glyph, std::uint32_t sizeKey, int width, int height, int left, int top,
                     Render&& render) {
    Entry& e = allocate(glyph, sizeKey, width, height, left, top);
    render(e.pixels.data());
    findInk(e);
    return e.bitmap;
  }

  std::size_t entryCount() const { return index_.size(); }
  std::size_t byteCount() const { return bytes_; }

 private:
  struct Entry {
    std::uint64_t key = 0;
    std::uint64_t lastUse = 0;
    bool used = false;
    GlyphBitmap bitmap;
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint16_t> inked;
  };
  Entry& allocate(std::uint32_t glyph, std::uint32_t sizeKey, int width, int height, int left, int top);
  static void findInk(Entry& e);
  void evictOldest();

  std::size_t maxBytes_, maxEntries_;
  std::size_t bytes_ = 0;
  std::uint64_t clock_ = 0;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> free_;
  std::unordered_map<std::uint64_t, std::uint32_t> index_;
  // Recent hits by key hash, checked against the entry itself (so eviction needs no upkeep):
  // text asks for the same few glyphs over and over.
  std::array<std::uint32_t, 256> recent_{};
};

}  // namespace engine::render
