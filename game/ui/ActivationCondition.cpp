#include "game/ui/ActivationCondition.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/ui/IsActive.h"

void ActivationCondition::onEnable() {
  restart();
  apply();
}

void ActivationCondition::update() {
  advance(world().time().unscaledDeltaTime);
  apply();
}

void ActivationCondition::apply() {
  auto* active = node().getComponent<IsActive>();
  if (!active) return;
  // Evaluated even when already false, so conditions with clocks or edges see every frame.
  const bool ok = holds();
  active->Value = active->Value && ok;
}
