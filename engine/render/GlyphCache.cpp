/*
 * Keeps glyph bitmaps in reusable slots, with index_ mapping a key to its slot and free_ listing
 * the vacant ones. A caller tries find() first and calls insert() on a miss, which allocates a
 * slot, draws into it and then records where the ink lies. Both stamp the entry from clock_, and
 * eviction removes the lowest stamp.
 */
#include "engine/render/GlyphCache.h"

#include <algorithm>

namespace engine::render {
namespace {

std::uint64_t keyOf(std::uint32_t glyph, std::uint32_t sizeKey) {
  return (std::uint64_t(sizeKey) << 32) | glyph;
}

}  // namespace

GlyphCache::GlyphCache(std::size_t maxBytes, std::size_t maxEntries)
    : maxBytes_(maxBytes), maxEntries_(std::max<std::size_t>(1, maxEntries)) {
  index_.reserve(maxEntries_);
}

const GlyphBitmap* GlyphCache::find(std::uint32_t glyph, std::uint32_t sizeKey) {
  const std::uint64_t key = keyOf(glyph, sizeKey);
  // A hint may be stale or belong to another key with the same hash, so range, used and key are
  // all checked before it is trusted; index_ settles the rest.
  std::uint32_t& recent = recent_[(glyph * 7u + sizeKey) % recent_.size()];
  if (recent >= entries_.size() || !entries_[recent].used || entries_[recent].key != key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    recent = it->second;
  }
  Entry& e = entries_[recent];
  e.lastUse = ++clock_;
  return &e.bitmap;
}

// Scans all slots, which costs time only when an insert needs room.
void GlyphCache::evictOldest() {
  std::uint32_t oldest = 0;
  bool found = false;
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].used && (!found || entries_[i].lastUse < entries_[oldest].lastUse)) {
      oldest = i;
      found = true;
    }
  }
  if (!found) return;
  Entry& e = entries_[oldest];
  index_.erase(e.key);
  bytes_ -= e.pixels.size();
  e.used = false;
  e.pixels.clear();  // keeps capacity for whatever moves in
  free_.push_back(oldest);
}

GlyphCache::Entry& GlyphCache::allocate(std::uint32_t glyph, std::uint32_t sizeKey, int width, int height,
                                        int left, int top) {
  const std::uint64_t key = keyOf(glyph, sizeKey);
  if (const auto it = index_.find(key); it != index_.end()) {  // replace in place
    Entry& old = entries_[it->second];
    bytes_ -= old.pixels.size();
    index_.erase(it);
    old.used = false;
    old.pixels.clear();
    free_.push_back(std::uint32_t(&old - entries_.data()));
  }
  // Eviction also stops once the cache is empty, so a bitmap larger than maxBytes_ is still
  // stored, alone.
  const std::size_t size = std::size_t(std::max(0, width)) * std::size_t(std::max(0, height));
  while (!index_.empty() && (index_.size() >= maxEntries_ || bytes_ + size > maxBytes_)) evictOldest();
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = std::uint32_t(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[slot];
  e.key = key;
  e.lastUse = ++clock_;
  e.used = true;
  e.pixels.assign(size, 0);
  e.inked.assign(std::size_t(std::max(0, height)) * 2, 0);
  // These pointers lead into the vectors' heap buffers, which stay put when entries_ grows and
  // moves its entries. Refilling this slot may reallocate them.
  e.bitmap = {width, height, left, top, e.pixels.data(), e.inked.data()};
  bytes_ += size;
  index_.emplace(key, slot);
  return e;
}

// A row of 0 0 9 5 0 gives 2 and 4, the end being exclusive. In a blank row first runs up to w,
// giving the empty range w to w.
void GlyphCache::findInk(Entry& e) {
  const int w = e.bitmap.width;
  for (int y = 0; y < e.bitmap.height; ++y) {
    const std::uint8_t* row = e.pixels.data() + std::size_t(y) * std::size_t(w);
    int first = 0, end = w;
    while (first < end && row[first] == 0) ++first;
    while (end > first && row[end - 1] == 0) --end;
    e.inked[std::size_t(2 * y)] = std::uint16_t(first);
    e.inked[std::size_t(2 * y + 1)] = std::uint16_t(end);
  }
}

}  // namespace engine::render
