#include "game/play/UIUtils.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/PointerRaycaster.h"
#include "engine/core/World.h"

namespace {
// Reused by every test so that the per-frame check costs no allocation.
std::vector<engine::Node*>& results() {
  static std::vector<engine::Node*> list = [] {
    std::vector<engine::Node*> v;
    v.reserve(16);
    return v;
  }();
  return list;
}
}  // namespace

bool UIUtils::IsPositionOverUI(const engine::World& world, engine::Vec2 pos) {
  // Looked up at every call rather than bound once: the toolkit's raycaster may be replaced
  // (a scene reload), and a stale binding would point at a dead object.
  engine::PointerRaycaster* raycaster = world.tryService<engine::PointerRaycaster>();
  if (!raycaster) return false;
  std::vector<engine::Node*>& hits = results();
  hits.clear();
  raycaster->raycastAll(pos, hits);
  for (const engine::Node* node : hits)
    if (node && !node->isDestroyed()) return true;
  return false;
}
