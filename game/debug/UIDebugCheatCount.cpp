/*
 * Adds `count` to the schedule's starting count on a click, so a negative `count` lowers it.
 */
#include "game/debug/UIDebugCheatCount.h"

#include "engine/core/World.h"
#include "game/records/UIButtonState.h"
#include "game/visitors/hukkin.h"

void UIDebugCheatCount::update() {
  if (!UIButtonState::clicked(node())) return;
  if (auto* schedule = world().findFirstObjectOfType<hukkin>()) schedule->visibleCountStart += count;
}
