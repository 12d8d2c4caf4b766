#pragma once
#include <cstdint>
#include "game/ui/ActivationCondition.h"

// Holds while the count is exactly `score`.
class ActivateWithScore : public ActivationCondition {
  CP_COMPONENT(ActivateWithScore)
 public:
  std::int32_t score = 0;

 protected:
  bool holds() override;
};
