/*
 * Activates the dialog's node on a click; it never hides it.
 */
#include "game/ui/dialogs/UIShowDialogButton.h"

#include "engine/core/Node.h"
#include "game/records/UIButtonState.h"

void UIShowDialogButton::update() {
  if (dialog && UIButtonState::clicked(node())) dialog->setActive(true);
}
