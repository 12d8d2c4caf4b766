#pragma once
#include <span>
#include <string_view>

// A visitor's rules test the dog's (or their own) state against lists of names.
namespace state_names {

using List = std::span<const std::string_view>;

constexpr bool isAny(List names, std::string_view state) {
  for (std::string_view name : names)
    if (name == state) return true;
  return false;
}

}  // namespace state_names
