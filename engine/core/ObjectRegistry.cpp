/*
 * Reuses the most recently freed slot before growing the table.
 */
#include "engine/core/ObjectRegistry.h"

namespace engine {

ObjectRegistry::Id ObjectRegistry::add(Object* object) {
  ++revision_;
  if (!free_.empty()) {
    std::uint32_t index = free_.back();
    free_.pop_back();
    slots_[index].object = object;
    return {index, slots_[index].generation};
  }
  slots_.push_back({object, 1});
  return {static_cast<std::uint32_t>(slots_.size() - 1), 1};
}

void ObjectRegistry::remove(Id id) {
  // A stale or repeated id stops here, so no index is freed twice.
  if (get(id) == nullptr) return;
  ++revision_;
  Slot& s = slots_[id.index];
  s.object = nullptr;
  // Outdates ids still held before add() reuses the slot.
  ++s.generation;
  free_.push_back(id.index);
}

}  // namespace engine
