#pragma once
#include <functional>

namespace engine {
class Node;
}

// A node subtree that can be built any number of times. This engine cannot clone nodes, so a
// template node is kept as the function that builds it: the function makes the subtree's
// nodes and components under `parent` and returns the subtree's root.
using Prefab = std::function<engine::Node&(engine::Node& parent)>;
