#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Remembers, per pair of classes, whether components made as one class (Component::classKey)
// are also of a queried class (its typeKey), so that a query for a base class or an interface
// costs a table probe instead of a dynamic_cast on every component it passes. The answer for
// a pair never changes, so the first dynamic_cast answers for the world's lifetime. The table
// has a fixed size, allocated once: once it is full, new pairs stay unknown (and are asked of
// dynamic_cast each time), so a frame never allocates here.
class ClassMatchCache {
 public:
  enum class Answer : std::uint8_t { Unknown, No, Yes };

  ClassMatchCache();
  // Inline: every query for a base class or an interface asks it, once per component passed.
  Answer find(const void* classKey, const void* queryKey) const {
    // Entries are never removed, so an empty slot ends a search.
    for (std::size_t i = slotOf(classKey, queryKey);; i = (i + 1) & (kCapacity - 1)) {
      const Entry& e = entries_[i];
      if (!e.classKey) return Answer::Unknown;
      if (e.classKey == classKey && e.queryKey == queryKey) return e.match ? Answer::Yes : Answer::No;
    }
  }
  // Keeps the answer for a pair not stored yet; null keys and a full table keep nothing.
  void remember(const void* classKey, const void* queryKey, bool match);

  static constexpr std::size_t kCapacity = 1024;  // a power of two
  // Linear probing stays short while a quarter of the slots is free.
  static constexpr std::size_t kMaxStored = kCapacity * 3 / 4;

 private:
  struct Entry {
    const void* classKey = nullptr;
    const void* queryKey = nullptr;
    bool match = false;
  };
  static std::size_t slotOf(const void* classKey, const void* queryKey) {
    const auto a = reinterpret_cast<std::uintptr_t>(classKey), b = reinterpret_cast<std::uintptr_t>(queryKey);
    return static_cast<std::size_t>(((a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full)) >> 40) & (kCapacity - 1);
  }

  std::vector<Entry> entries_;
  std::size_t stored_ = 0;
};

}  // namespace engine
