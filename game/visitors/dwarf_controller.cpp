#include "game/visitors/dwarf_controller.h"

void dwarf_controller::dwarf_autoMode() {
  timerStop = false;
  autoMode = true;
  loopDone = false;
  sound_mute = false;
}
