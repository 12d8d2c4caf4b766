#pragma once
#include <stdexcept>

#include "game/records/GameUIStateShared.h"

// The shared screen flags of the start-up scene. The screens cannot work without them, so a
// scene that lacks them fails the calling handler (logged by the world) instead of crashing.
inline GameUIStateShared& sharedFlags() {
  if (!GameUIStateShared::instance) throw std::logic_error("the shared UI flags (GameUIStateShared) are missing");
  return *GameUIStateShared::instance;
}

// For handlers that also run while scenes are torn down, when the flags may already be gone:
// then there is nobody left to tell.
template <class F>
void ifSharedFlags(F&& f) {
  if (GameUIStateShared::instance) f(*GameUIStateShared::instance);
}
