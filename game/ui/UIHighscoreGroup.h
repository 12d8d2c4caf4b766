#pragma once
#include <cstdint>

#include "game/localization/StepEveryFrame.h"

// The new-best marker's condition: shown while the running count beats the stored best, and
// only for players who have finished a few sessions (earlier every session would be a best).
class UIHighscoreGroup : public StepEveryFrame {
  CP_COMPONENT(UIHighscoreGroup)
 public:
  std::int32_t minFinishCountForDisplay = 5;

 protected:
  void step() override;
};
