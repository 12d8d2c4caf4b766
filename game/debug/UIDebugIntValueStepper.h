#pragma once
#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// A debug stepper for a whole number of the progress record: its add and sub buttons move it
// by `increment` within min..max; its text shows the value.
class UIDebugIntValueStepper : public engine::Component {
  CP_COMPONENT(UIDebugIntValueStepper)
 public:
  enum class Property : std::int32_t { NumOfFinish = 0, TotalScore = 1, BestSessionScore = 2 };
  Property property = Property::NumOfFinish;
  std::int32_t min = std::numeric_limits<std::int32_t>::min();
  std::int32_t max = std::numeric_limits<std::int32_t>::max();
  std::int32_t increment = 1;
  engine::Ref<engine::Node> addButton, subButton, text;

  // Throws std::out_of_range for a value outside Property.
  void update() override;

 private:
  std::int64_t shown_ = 0;
  bool hasShown_ = false;
};
