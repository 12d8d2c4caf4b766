#pragma once
#include <vector>

#include "engine/audio/Voice.h"

namespace engine {

// A fixed set of voices and the list of those in use. Acquiring and releasing never allocate.
class VoicePool {
 public:
  // Drops every voice and makes room for `capacity`; the only call that allocates.
  void resize(int capacity);
  int capacity() const { return static_cast<int>(voices_.size()); }

  // A fresh voice's index, -1 when all are in use.
  int acquire();
  void release(int index);

  Voice& operator[](int index) { return voices_[static_cast<std::size_t>(index)]; }
  const Voice& operator[](int index) const { return voices_[static_cast<std::size_t>(index)]; }
  // Indices of the voices in use. Releasing swaps the last one into the freed place, so a
  // loop that releases as it goes walks this list from the back.
  const std::vector<int>& active() const { return active_; }

 private:
  std::vector<Voice> voices_;
  std::vector<int> free_;
  std::vector<int> active_;
  std::vector<int> placeInActive_;
};

}  // namespace engine
