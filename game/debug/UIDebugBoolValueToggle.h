#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// A debug toggle for the buddha-found flag or exhibition mode: a click inverts the value, and
// the node's toggle always shows it.
class UIDebugBoolValueToggle : public engine::Component {
  CP_COMPONENT(UIDebugBoolValueToggle)
 public:
  enum class Property : std::int32_t { Hotoke = 0, ExhibitionMode = 1 };
  Property property = Property::Hotoke;

  // Throws std::out_of_range for a value outside Property.
  void update() override;
};
