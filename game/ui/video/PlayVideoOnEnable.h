#pragma once
// Beside a video player: starts the film each time its node is shown (it prepares first and
// plays from the next frame). The milestone films are started this way when the schedule or
// the melt counter shows their nodes; the end film is started by its own controller instead.
#include "engine/core/Component.h"

class PlayVideoOnEnable : public engine::Component {
  CP_COMPONENT(PlayVideoOnEnable)

 public:
  void onEnable() override;
};
