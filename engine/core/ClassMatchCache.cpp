#include "engine/core/ClassMatchCache.h"

namespace engine {

ClassMatchCache::ClassMatchCache() : entries_(kCapacity) {}

std::size_t ClassMatchCache::slotOf(const void* classKey, const void* queryKey) {
  const auto a = reinterpret_cast<std::uintptr_t>(classKey), b = reinterpret_cast<std::uintptr_t>(queryKey);
  return static_cast<std::size_t>(((a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full)) >> 40) & (kCapacity - 1);
}

// Entries are never removed, so an empty slot ends a search.
ClassMatchCache::Answer ClassMatchCache::find(const void* classKey, const void* queryKey) const {
  for (std::size_t i = slotOf(classKey, queryKey);; i = (i + 1) & (kCapacity - 1)) {
    const Entry& e = entries_[i];
    if (!e.classKey) return Answer::Unknown;
    if (e.classKey == classKey && e.queryKey == queryKey) return e.match ? Answer::Yes : Answer::No;
  }
}

void ClassMatchCache::remember(const void* classKey, const void* queryKey, bool match) {
  if (!classKey || !queryKey || stored_ >= kMaxStored) return;
  for (std::size_t i = slotOf(classKey, queryKey);; i = (i + 1) & (kCapacity - 1)) {
    Entry& e = entries_[i];
    if (e.classKey == classKey && e.queryKey == queryKey) return;
    if (e.classKey) continue;
    e = {classKey, queryKey, match};
    ++stored_;
    return;
  }
}

}  // namespace engine
