/*
 * Asks Settings on every evaluation; a wanted value of false demands the mode off.
 */
#include "game/ui/ActivateWithExhibitionMode.h"

#include "game/records/Settings.h"

bool ActivateWithExhibitionMode::holds() {
  return exhibitionModeEnabled == Settings::exhibitionMode();
}
