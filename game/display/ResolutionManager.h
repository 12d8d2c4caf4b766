#pragma once
#include "engine/core/Component.h"

// On the desktop, entering full screen asks for the display's native resolution when the
// screen is not at it already.
class ResolutionManager : public engine::Component {
  CP_COMPONENT(ResolutionManager)
 public:
  bool oldFullscreen = false;

  void start() override;
  void update() override;
};
