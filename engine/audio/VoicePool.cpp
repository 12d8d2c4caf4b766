/*
 * Tracks free and used slots as index lists, with a reverse table giving each voice's place in the
 * active list, so releasing takes constant time.
 */
#include "engine/audio/VoicePool.h"

namespace engine {

void VoicePool::resize(int capacity) {
  const auto n = static_cast<std::size_t>(capacity < 0 ? 0 : capacity);
  voices_.assign(n, Voice{});
  placeInActive_.assign(n, -1);
  active_.clear();
  active_.reserve(n);
  free_.clear();
  free_.reserve(n);
  // Filled downward, so index 0 is handed out first.
  for (int i = static_cast<int>(n) - 1; i >= 0; --i) free_.push_back(i);
}

int VoicePool::acquire() {
  if (free_.empty()) return -1;
  int index = free_.back();
  free_.pop_back();
  voices_[static_cast<std::size_t>(index)] = Voice{};
  placeInActive_[static_cast<std::size_t>(index)] = static_cast<int>(active_.size());
  active_.push_back(index);
  return index;
}

void VoicePool::release(int index) {
  auto& place = placeInActive_[static_cast<std::size_t>(index)];
  // A negative place marks an unused slot, so a second release does nothing.
  if (place < 0) return;
  int last = active_.back();
  active_[static_cast<std::size_t>(place)] = last;
  placeInActive_[static_cast<std::size_t>(last)] = place;
  active_.pop_back();
  // Must follow the swap: when the voice is itself the last one, the line above writes to this
  // same entry.
  place = -1;
  voices_[static_cast<std::size_t>(index)].clip.reset();
  voices_[static_cast<std::size_t>(index)].owner = nullptr;
  free_.push_back(index);
}

}  // namespace engine
