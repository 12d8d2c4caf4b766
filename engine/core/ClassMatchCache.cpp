/*
 * Fills an open-addressed table: a new pair takes the first empty slot from its hash onward,
 * wrapping at the end, and the cap on stored_ guarantees that one exists, so probing terminates.
 */
#include "engine/core/ClassMatchCache.h"

namespace engine {

ClassMatchCache::ClassMatchCache() : entries_(kCapacity) {}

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
