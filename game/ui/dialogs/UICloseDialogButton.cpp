/*
 * Closing means deactivating the dialog's node, so it can be activated again later. Outside a
 * dialog a click does nothing.
 */
#include "game/ui/dialogs/UICloseDialogButton.h"

#include "engine/core/Node.h"
#include "game/records/UIButtonState.h"
#include "game/ui/dialogs/UIDialog.h"

void UICloseDialogButton::update() {
  if (!UIButtonState::clicked(node())) return;
  if (auto* dialog = node().getComponentInParent<UIDialog>()) dialog->node().setActive(false);
}
