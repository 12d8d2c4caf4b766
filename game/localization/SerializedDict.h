#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <vector>

// A map kept in data files as two parallel lists. `dictionary` is rebuilt from the lists after
// loading and is not stored itself.
template <class K, class V>
class SerializedDict {
 public:
  std::vector<K> keys;
  std::vector<V> values;
  std::map<K, V, std::less<>> dictionary;

  // Pairs up the lists in order; entries past the shorter list are ignored. Authored data
  // must not repeat a key: the build then fails for this table.
  void OnAfterDeserialize() {
    dictionary = {};
    const std::size_t n = keys.size() < values.size() ? keys.size() : values.size();
    for (std::size_t i = 0; i < n; ++i)
      if (!dictionary.emplace(keys[i], values[i]).second) throw std::invalid_argument(duplicateMessage(keys[i]));
  }
  // Refills both lists from the map, for authoring tools that write the data.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [k, v] : dictionary) {
      keys.push_back(k);
      values.push_back(v);
    }
  }

 private:
  template <class T>
  static std::string duplicateMessage(const T& key) {
    if constexpr (std::is_convertible_v<const T&, std::string>) return "An item with the same key has already been added. Key: " + std::string(key);
    else return "An item with the same key has already been added";
  }
};
