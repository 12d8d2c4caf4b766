/*
 * Finds the world's screen service, adding it on first use.
 */
#include "engine/ui/Screen.h"

#include "engine/core/World.h"

namespace engine::ui {

Screen& screenOf(World& world) {
  if (Screen* s = world.tryService<Screen>()) return *s;
  return world.addService<Screen>();
}

}  // namespace engine::ui
