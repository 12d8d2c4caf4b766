#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Names already warned about, so a fault met in every frame is logged once (and its message
// is not even built again).
class WarnOnce {
 public:
  // True the first time for `name`.
  bool first(std::string_view name) {
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) return false;
    names_.emplace_back(name);
    return true;
  }

 private:
  std::vector<std::string> names_;
};

}  // namespace engine
