/*
 * Reads a whole font file into memory and answers lookups, metrics and bitmap requests from it
 * through stb_truetype. load() hands out a Font only after the parser has accepted the data.
 * Layout metrics are scaled to the exact size asked for, while bitmaps are drawn at a rounded size
 * and kept in cache_.
 */
#include "engine/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

namespace engine::render {
namespace {

constexpr float kSizeSteps = 8.0f;  // cache keys in eighths of a pixel

// Rounds to the nearest step: 12.3 gives 98.4, stored as 98 and so drawn at 12.25. The clamp keeps
// a size of zero at key 1.
std::uint32_t sizeKey(float size) {
  return std::uint32_t(std::clamp(size, 1.0f / kSizeSteps, Font::kMaxPixelSize) * kSizeSteps + 0.5f);
}

}  // namespace

Font::~Font() = default;

std::unique_ptr<Font> Font::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open font file '" + path + "': " + std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font());
  font->path_ = path;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    font->data_.resize(std::size_t(size));
    in.read(reinterpret_cast<char*>(font->data_.data()), size);
    if (!in) font->data_.clear();
  }
  font->info_ = std::make_unique<stbtt_fontinfo>();
  const int offset = font->data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
  // stb_truetype keeps a pointer to these bytes instead of copying them, so data_ must not change
  // after this.
  if (offset < 0 || !stbtt_InitFont(font->info_.get(), font->data_.data(), offset)) {
    error = "font file '" + path + "' is not a TrueType font";
    return nullptr;
  }
  font->emScale_ = stbtt_ScaleForMappingEmToPixels(font->info_.get(), 1.0f);
  return font;
}

float Font::scaleFor(float size) const { return size * emScale_; }

std::uint32_t Font::glyphIndex(char32_t codepoint) const {
  // Code points 65 and 577 share slot 65; the later lookup overwrites the earlier, and the stored
  // code point tells them apart.
  IndexSlot& slot = indices_[codepoint % indices_.size()];
  if (slot.codepoint != codepoint)
    slot = {codepoint, std::uint32_t(stbtt_FindGlyphIndex(info_.get(), int(codepoint)))};
  return slot.glyph;
}

VerticalMetrics Font::verticalMetrics(float size) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
  const float s = scaleFor(size);
  return {float(ascent) * s, float(descent) * s, float(gap) * s};
}

float Font::advance(std::uint32_t glyph, float size) const {
  int adv = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), int(glyph), &adv, &bearing);
  return float(adv) * scaleFor(size);
}

float Font::kerning(std::uint32_t left, std::uint32_t right, float size) const {
  KerningSlot& slot = kerning_[(left * 31u + right) % kerning_.size()];
  if (slot.left != left || slot.right != right) {
    // Kept in font units, so one slot serves the pair at any size.
    slot = {left, right, stbtt_GetGlyphKernAdvance(info_.get(), int(left), int(right))};
  }
  return float(slot.units) * scaleFor(size);
}

GlyphBitmap Font::glyphBitmap(std::uint32_t glyph, float size) {
  const std::uint32_t key = sizeKey(size);
  if (const GlyphBitmap* hit = cache_.find(glyph, key)) return *hit;
  // Scales from the key, not from size, so sizes that share a key get the same bitmap whichever
  // came first.
  const float s = scaleFor(float(key) / kSizeSteps);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(info_.get(), int(glyph), s, s, &x0, &y0, &x1, &y1);
  const int w = std::max(0, x1 - x0), h = std::max(0, y1 - y0);
  // A glyph without ink is cached with an empty box, so asking again is still a hit.
  return cache_.insert(glyph, key, w, h, x0, y0, [&](std::uint8_t* pixels) {
    if (w > 0 && h > 0) stbtt_MakeGlyphBitmap(info_.get(), pixels, w, h, w, s, s, int(glyph));
  });
}

}  // namespace engine::render
