#include "game/debug/UIDebugCheatCount.h"

#include "engine/core/World.h"
#include "game/play/hukkin.h"
#include "game/records/UIButtonState.h"

void UIDebugCheatCount::update() {
  if (!UIButtonState::clicked(node())) return;
  if (auto* schedule = world().findFirstObjectOfType<hukkin>()) schedule->visibleCountStart += count;
}
