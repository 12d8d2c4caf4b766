#pragma once
#include <functional>

namespace engine {

class Node;

// A node subtree that can be built any number of times. Nodes are not cloned: a template is
// kept as the function that builds it, making the subtree's nodes and components under
// `parent` and returning the subtree's root.
using Prefab = std::function<Node&(Node& parent)>;

}  // namespace engine
