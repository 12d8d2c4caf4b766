#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/NameIndex.h"

namespace engine {

// Which clip (and which look) draws each animation state of a character. The graph files know
// nothing of drawing, so the map sits beside them (or inside the puppet file): one entry per
// state name, checked against the puppet when it loads.
class PuppetStateMap {
 public:
  struct Entry {
    int clip = -1;
    int look = -1;  // -1: the sprite's own look
  };

  // False when the state is already mapped.
  bool add(std::string_view state, Entry entry) {
    if (!index_.add(state, static_cast<int>(entries_.size()))) return false;
    entries_.push_back(entry);
    return true;
  }
  // Null when the state is not mapped.
  const Entry* find(std::string_view state) const {
    const int i = index_.find(state);
    return i < 0 ? nullptr : &entries_[std::size_t(i)];
  }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

 private:
  NameIndex index_;
  std::vector<Entry> entries_;
};

}  // namespace engine
