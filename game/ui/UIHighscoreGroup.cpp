/*
 * Narrows the node's IsActive as the activation conditions do, by AND, so it can turn the value
 * off but never back on.
 */
#include "game/ui/UIHighscoreGroup.h"

#include "engine/core/Node.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"
#include "game/records/Progress.h"
#include "game/ui/IsActive.h"

void UIHighscoreGroup::step() {
  IsActive* active = node().getComponent<IsActive>();
  if (!active) return;
  // The score must exceed the best, not equal it; with the default minimum, four finishes are too
  // few.
  const bool show = GameUIStateShared::instance && GameUIStateShared::instance->showHighScoreText &&
                    Progress::numOfFinish() >= minFinishCountForDisplay &&
                    Progress::bestSessionScore() < GameSession::currentScore();
  active->Value = active->Value && show;
}
