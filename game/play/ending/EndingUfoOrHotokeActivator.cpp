/*
 * Only hides, never shows: at 2 appearances HOTOKE is hidden, at 3 UFO is.
 */
#include "game/play/ending/EndingUfoOrHotokeActivator.h"

#include "game/records/GameSession.h"

void EndingUfoOrHotokeActivator::awake() {
  engine::Node* hidden = GameSession::TotalBuddhaAppearances() < kBuddhaAppearances ? HOTOKE.get() : UFO.get();
  if (hidden) hidden->setActive(false);
}
