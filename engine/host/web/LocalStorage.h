#pragma once
#include "engine/host/webcore/PageStorage.h"

namespace engine {

// The page's localStorage. Reading it may throw in the page (storage switched off, a
// sandboxed frame) and writing may throw when it is full: each call catches that on the
// page's side and reports failure. On the first use it also asks the browser to keep the
// storage from eviction (navigator.storage.persist()); the answer changes nothing here.
class LocalStorage final : public PageStorage {
 public:
  std::optional<Items> items(std::string_view prefix) const override;
  bool setItem(std::string_view key, std::string_view value) override;
  bool removeItem(std::string_view key) override;
};

}  // namespace engine
