#pragma once
#include <cstdint>
#include "game/ui/ActivationCondition.h"

// Holds while the number of finished sessions (counting the one that has just ended) lies
// in [min, max]; max -1 has no upper bound.
class ActivateIfFinishCountInRange : public ActivationCondition {
  CP_COMPONENT(ActivateIfFinishCountInRange)
 public:
  std::int32_t min = 1;
  std::int32_t max = -1;

 protected:
  bool holds() override;
};
