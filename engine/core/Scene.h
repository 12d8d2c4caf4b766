#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class World;

// An open scene: a name, its number in the build's scene list, and the nodes it owns.
class Scene {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // False while a background load has not activated it yet, and once it is unloading.
  bool isLoaded() const { return loaded_; }
  const std::vector<Node*>& roots() const { return roots_; }
  std::size_t nodeCount() const { return nodes_.size(); }

  // Depth-first walk over the scene's nodes, roots in order; `f` returns false to stop.
  template <class F>
  bool forEachNode(F&& f) const {
    for (Node* root : roots_)
      if (!walk(root, f)) return false;
    return true;
  }

 private:
  friend class World;
  friend class SceneManager;
  friend class Node;
  template <class F>
  static bool walk(Node* node, F& f);

  std::string name_;
  int buildIndex_ = -1;
  bool loaded_ = false;
  std::vector<std::unique_ptr<Node>> nodes_;
  std::vector<Node*> roots_;
};

}  // namespace engine

#include "engine/core/Node.h"

template <class F>
bool engine::Scene::walk(Node* node, F& f) {
  if (!f(node)) return false;
  for (Node* child : node->children())
    if (!walk(child, f)) return false;
  return true;
}
