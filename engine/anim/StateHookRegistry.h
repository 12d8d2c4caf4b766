#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/StateHook.h"

namespace engine {

// The hook classes graph data may name. The game registers its classes before any graph
// loads; a graph naming a class missing here fails to load.
class StateHookRegistry {
 public:
  using Factory = std::unique_ptr<StateHook> (*)();
  struct Entry {
    Factory create = nullptr;
    bool wantsUpdate = false;
  };

  // A later registration under the same name replaces the earlier one.
  template <class T>
  void add(std::string name) {
    static_assert(std::is_base_of_v<StateHook, T>);
    // Naming StateHook's own version means T does not override it.
    constexpr bool wantsUpdate = !std::is_same_v<decltype(&T::onStateUpdate), decltype(&StateHook::onStateUpdate)>;
    entries_[std::move(name)] = Entry{&make<T>, wantsUpdate};
  }
  const Entry* find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
  }

 private:
  template <class T>
  static std::unique_ptr<StateHook> make() {
    return std::make_unique<T>();
  }
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
