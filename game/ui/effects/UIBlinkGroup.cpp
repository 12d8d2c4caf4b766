/*
 * Derives the blink from the accumulated clock alone, so no on/off state has to be kept between
 * frames.
 */
#include "game/ui/effects/UIBlinkGroup.h"

#include <cmath>

bool UIBlinkGroup::holds() {
  // A zero, negative or NaN frequency counts as steadily on, and the division below is never
  // reached with it.
  if (!(frequency > 0)) return true;
  return std::fmod(time, 1 / frequency) < 0.5f / frequency;
}
