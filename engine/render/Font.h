#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlyphCache.h"

struct stbtt_fontinfo;

// One TrueType font file, read with stb_truetype: glyph lookup, metrics for layout and
// cached glyph bitmaps for the rasterizer. Sizes are em sizes in pixels (like a CSS
// font-size); bitmaps are cached per eighth of a pixel of size. Like the rest of the engine it
// is used from the one game thread (its caches change on lookups).
namespace engine::render {

struct VerticalMetrics {
  float ascent = 0;   // above the baseline, positive
  float descent = 0;  // below the baseline, negative
  float lineGap = 0;
};

class Font {
 public:
  // Sizes are clamped to this when rendering so one huge request cannot fill memory.
  static constexpr float kMaxPixelSize = 1024.0f;

  // Null when the file cannot be read or is no font; error then says why and names the file.
  static std::unique_ptr<Font> load(const std::string& path, std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& path() const { return path_; }
  // 0 when this font has no glyph for the code point.
  std::uint32_t glyphIndex(char32_t codepoint) const;
  VerticalMetrics verticalMetrics(float size) const;
  float advance(std::uint32_t glyph, float size) const;
  float kerning(std::uint32_t left, std::uint32_t right, float size) const;
  // Valid until the next call on this font (the cache may evict).
  GlyphBitmap glyphBitmap(std::uint32_t glyph, float size);
  const GlyphCache& cache() const { return cache_; }

 private:
  Font() = default;
  float scaleFor(float size) const;

  std::string path_;
  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
  float emScale_ = 0;  // pixels per font unit at size 1
  GlyphCache cache_;
  // Text is laid out every frame; these remember the font-table lookups it repeats (the
  // kerning lookup in particular walks the font's tables). Direct-mapped, fixed size.
  struct IndexSlot {
    char32_t codepoint = 0xFFFFFFFF;
    std::uint32_t glyph = 0;
  };
  struct KerningSlot {
    std::uint32_t left = 0xFFFFFFFF, right = 0xFFFFFFFF;
    int units = 0;
  };
  mutable std::array<IndexSlot, 512> indices_{};
  mutable std::array<KerningSlot, 1024> kerning_{};
};

}  // namespace engine::render
