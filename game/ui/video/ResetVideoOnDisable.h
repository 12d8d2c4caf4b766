#pragma once
// Beside a video player: stops the film when its node is hidden, so the next showing starts
// from the beginning instead of where this one was left.
#include "engine/core/Component.h"

class ResetVideoOnDisable : public engine::Component {
  CP_COMPONENT(ResetVideoOnDisable)

 public:
  void onDisable() override;
};
