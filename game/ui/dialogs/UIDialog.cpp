/*
 * Both layout passes run inside onEnable, before the next regular one.
 */
#include "game/ui/dialogs/UIDialog.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

void UIDialog::onEnable() {
  engine::ui::UiSystem& ui = engine::ui::UiSystem::of(world());
  ui.layout();
  ui.layout();
}
