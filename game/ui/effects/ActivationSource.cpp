/*
 * Chooses one node and reads its IsActive. A source without that component gives false and does
 * not fall back to self.
 */
#include "game/ui/effects/ActivationSource.h"

#include "engine/core/Node.h"
#include "game/ui/IsActive.h"

bool activationOf(const engine::Ref<engine::Node>& source, const engine::Node& self) {
  const engine::Node& node = source ? *source : self;
  const auto* active = node.getComponent<IsActive>();
  return active && active->Value;
}
