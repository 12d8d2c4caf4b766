#include "game/ui/UIToggleIsOnFromObjectActive.h"

#include "engine/core/Node.h"
#include "engine/ui/Toggle.h"

void UIToggleIsOnFromObjectActive::onEnable() {
  auto* toggle = node().getComponent<engine::ui::Toggle>();
  if (!toggle || !targetObject) return;
  // Without notifying: reflecting the state is no click.
  toggle->setIsOnWithoutNotify(targetObject->activeSelf());
}
