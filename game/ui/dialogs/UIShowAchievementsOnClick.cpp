/*
 * A click becomes a request to the screen manager through its targetState. With view unset the
 * manager's target is left alone.
 */
#include "game/ui/dialogs/UIShowAchievementsOnClick.h"

#include "engine/core/Node.h"
#include "game/flow/UIStateManager.h"
#include "game/records/UIButtonState.h"

void UIShowAchievementsOnClick::update() {
  if (UIButtonState::clicked(node())) ShowAchievementsView();
}

void UIShowAchievementsOnClick::ShowAchievementsView() {
  if (!view) return;
  if (auto* manager = node().getComponentInParent<UIStateManager>()) manager->targetState = view;
}
