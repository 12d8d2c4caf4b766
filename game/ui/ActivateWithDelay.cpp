/*
 * Compares a clock with the delay strictly, so even a delay of 0 fails while time is 0.
 */
#include "game/ui/ActivateWithDelay.h"


bool ActivateWithDelay::holds() {
  return (time > delay) != inverse;
}
