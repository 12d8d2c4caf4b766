/*
 * Sums unscaled frame time and, once past the delay, repeats the request on each update while
 * enabled.
 */
#include "game/flow/UIChangeStateWithDelay.h"

#include "engine/core/World.h"
#include "game/flow/UIStateManager.h"

void UIChangeStateWithDelay::update() {
  time += world().time().unscaledDeltaTime;
  if (time > delay) UIStateManager::request(node(), targetState.get());
}
