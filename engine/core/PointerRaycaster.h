#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Node;

// What the user-interface toolkit answers about the pointer: the nodes of interface elements
// under a screen position (pixels, origin bottom left), topmost first. The toolkit's event
// system registers itself as a world service of this type; with none registered, nothing is
// over the interface.
class PointerRaycaster {
 public:
  virtual ~PointerRaycaster() = default;
  virtual void raycastAll(Vec2 screenPosition, std::vector<Node*>& results) = 0;
};

}  // namespace engine
