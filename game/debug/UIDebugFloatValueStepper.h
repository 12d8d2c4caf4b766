#pragma once
#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// A debug stepper for a time of the progress record, shown with one decimal.
class UIDebugFloatValueStepper : public engine::Component {
  CP_COMPONENT(UIDebugFloatValueStepper)
 public:
  enum class Property : std::int32_t { TotalTime = 0, BestSessionTime = 1, BestTime = 2 };
  Property property = Property::TotalTime;
  float min = std::numeric_limits<float>::lowest();
  float max = std::numeric_limits<float>::max();
  float increment = 1;
  engine::Ref<engine::Node> addButton, subButton, text;

  // Throws std::out_of_range for BestTime (the record keeps no such time) and any value
  // outside Property.
  void update() override;

 private:
  float shown_ = 0;
  bool hasShown_ = false;
};
