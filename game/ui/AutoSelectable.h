#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// Marks an element a menu may select when it opens (UISelectButton); the lowest priority wins.
class AutoSelectable : public engine::Component {
  CP_COMPONENT(AutoSelectable)
 public:
  std::int32_t selectionPriority = 0;
};
