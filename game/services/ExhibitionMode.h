#pragma once
#include "engine/core/Component.h"

// For unattended showing: with the exhibition setting on, once somebody has played, a spell of
// `resetTimeout` seconds without any key or press sends the whole application back to its
// first scene, whose start-up pass then discards the unfinished session. Nobody touching the
// game never restarts it.
class ExhibitionMode : public engine::Component {
  CP_COMPONENT(ExhibitionMode)
 public:
  float resetTimeout = 100;
  bool hasInteracted = false;
  float lastInputTime = 0;  // unscaled application time

  void update() override;
};
