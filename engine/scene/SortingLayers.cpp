/*
 * Keeps the world's ordered layer names and finds a name's place by searching from the bottom.
 */
#include "engine/scene/SortingLayers.h"

#include <algorithm>

#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"

namespace engine {

SortingLayers& SortingLayers::of(World& world) { return world.ensureService<SortingLayers>(); }

void SortingLayers::setLayers(std::vector<std::string> bottomToTop) {
  layers_ = std::move(bottomToTop);
  if (std::find(layers_.begin(), layers_.end(), kDefault) == layers_.end()) layers_.insert(layers_.begin(), std::string(kDefault));
  // Looked up after the insert, which shifts the other layers: {"Back", "Front"} becomes
  // {"Default", "Back", "Front"} with index 0, while {"Back", "Default"} keeps its order and gives
  // 1.
  defaultIndex_ = static_cast<int>(std::find(layers_.begin(), layers_.end(), kDefault) - layers_.begin());
}

int SortingLayers::indexOf(std::string_view name) {
  // If a name is listed twice, its lower place wins.
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i] == name) return static_cast<int>(i);
  if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.emplace_back(name);
    PlatformLog::warning("no sorting layer \"" + std::string(name) + "\": drawn on \"Default\"");
  }
  return defaultIndex_;
}

}  // namespace engine
