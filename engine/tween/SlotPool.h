#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Reusable slots of T at stable addresses: storage grows a chunk at a time and is never moved,
// so a reference to a slot stays valid while callbacks start new tweens. Once the pool has
// grown to the game's peak, acquiring and releasing allocate nothing.
template <class T, std::size_t ChunkSize = 256>
class SlotPool {
 public:
  std::uint32_t acquire() {
    if (free_.empty()) grow();
    std::uint32_t index = free_.back();
    free_.pop_back();
    return index;
  }
  void release(std::uint32_t index) { free_.push_back(index); }

  T& operator[](std::uint32_t index) { return chunks_[index / ChunkSize][index % ChunkSize]; }
  const T& operator[](std::uint32_t index) const { return chunks_[index / ChunkSize][index % ChunkSize]; }
  std::size_t capacity() const { return chunks_.size() * ChunkSize; }
  std::size_t inUse() const { return capacity() - free_.size(); }

  void reserve(std::size_t count) {
    while (capacity() < count) grow();
  }

 private:
  void grow() {
    const auto first = static_cast<std::uint32_t>(capacity());
    chunks_.push_back(std::make_unique<T[]>(ChunkSize));
    free_.reserve(capacity());
    // Lowest indices come out first, so a fresh pool hands out slots in order.
    for (std::size_t i = ChunkSize; i-- > 0;) free_.push_back(first + static_cast<std::uint32_t>(i));
  }

  std::vector<std::unique_ptr<T[]>> chunks_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
