#pragma once
// On the buddha of the ending: its last sound, once, two seconds after it starts running.
#include "engine/core/Component.h"

class score_hotoke_alpha : public engine::Component {
  CP_COMPONENT(score_hotoke_alpha)

 public:
  static constexpr float kDelay = 2;

  float time = 0;
  bool bo = false;  // the sound has been played

  void update() override;
};
