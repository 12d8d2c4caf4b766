/*
 * Derives one flag from the target's state in the hierarchy and pushes it to both components,
 * skipping whichever is absent; an unset target counts as closed.
 */
#include "game/ui/DisableUIInteractivityIfObjectIsActive.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UISelectButton.h"

void DisableUIInteractivityIfObjectIsActive::update() {
  const bool free = !(target && target->activeInHierarchy());
  if (auto* select = node().getComponent<UISelectButton>(); select && select->enabled() != free) select->setEnabled(free);
  if (auto* group = node().getComponent<engine::ui::CanvasGroup>()) group->interactable = free;
}
