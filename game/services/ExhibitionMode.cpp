#include "game/services/ExhibitionMode.h"

#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "game/records/Settings.h"

void ExhibitionMode::update() {
  const engine::InputDevice& input = world().input();
  const float now = world().time().unscaledTime;
  if (input.anyKey() || input.pointerButton()) {
    hasInteracted = true;
    lastInputTime = now;
  }
  if (!Settings::exhibitionMode() || !hasInteracted || now - lastInputTime <= resetTimeout) return;
  engine::PlatformLog::info("Exhibition mode: no input for " + std::to_string(int(resetTimeout)) + " s; starting over");
  // The world replaces this scene too: nothing of this component runs after the call.
  world().scenes().loadFirstScene();
}
