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
  Answer find(const void* classKey, const void* queryKey) const;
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
  static std::size_t slotOf(const void* classKey, const void* queryKey);

  std::vector<Entry> entries_;
  std::size_t stored_ = 0;
};

}  // namespace engine
