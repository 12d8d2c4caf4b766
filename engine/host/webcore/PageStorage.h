#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The page's own key-value storage (localStorage in a browser), as the store sees it. Every
// call reports failure instead of throwing: storage may be switched off, full or forbidden.
class PageStorage {
 public:
  using Items = std::vector<std::pair<std::string, std::string>>;

  virtual ~PageStorage() = default;
  // Every item whose key begins with `prefix` (the prefix kept), or null when the storage
  // cannot be read at all.
  virtual std::optional<Items> items(std::string_view prefix) const = 0;
  virtual bool setItem(std::string_view key, std::string_view value) = 0;
  virtual bool removeItem(std::string_view key) = 0;
};

}  // namespace engine
