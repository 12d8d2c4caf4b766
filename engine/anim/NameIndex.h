#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Name-to-index lookup built once at load: a sorted flat vector, so a lookup by string_view
// neither hashes into a temporary string nor allocates. Sorted by length first: most steps of
// a search then tell names apart by their lengths, without comparing characters (rules look
// parameters up by name every frame).
class NameIndex {
 public:
  // False when the name is already there.
  bool add(std::string_view name, int index) {
    auto it = lowerBound(name);
    if (it != entries_.end() && it->first == name) return false;
    entries_.insert(it, {std::string(name), index});
    return true;
  }
  // -1 when absent.
  int find(std::string_view name) const {
    auto it = lowerBound(name);
    return it != entries_.end() && it->first == name ? it->second : -1;
  }

 private:
  using Entry = std::pair<std::string, int>;
  std::vector<Entry>::const_iterator lowerBound(std::string_view name) const {
    return std::lower_bound(entries_.begin(), entries_.end(), name, [](const Entry& e, std::string_view key) {
      return e.first.size() != key.size() ? e.first.size() < key.size() : std::string_view(e.first) < key;
    });
  }
  std::vector<Entry> entries_;
};

}  // namespace engine
