/*
 * Keeps one graph per path string; a load that throws stores nothing, so the next call tries
 * again.
 */
#include "engine/anim/AnimationGraphLibrary.h"

namespace engine {

std::shared_ptr<const AnimationGraph> AnimationGraphLibrary::load(const std::string& path) {
  auto it = graphs_.find(path);
  if (it != graphs_.end()) return it->second;
  auto graph = AnimationGraph::fromFile(path, hooks_);
  graphs_.emplace(path, graph);
  return graph;
}

}  // namespace engine
