/*
 * Polls the condition every frame and passes it on as the enabled state of the neighbouring
 * UIShake, if there is one.
 */
#include "game/ui/effects/UIShakeIfActive.h"

#include "engine/core/Node.h"
#include "game/ui/effects/ActivationSource.h"
#include "game/ui/effects/UIShake.h"

void UIShakeIfActive::update() {
  auto* shake = node().getComponent<UIShake>();
  if (!shake) return;
  const bool on = activationOf(activationSource, node());
  // Touches the component only when its state has to change.
  if (shake->enabled() != on) shake->setEnabled(on);
}
