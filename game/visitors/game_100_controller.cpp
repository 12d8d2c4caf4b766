/*
 * Schedules back() by name from awake(), so one delayed call ends this node's turn and re-enables
 * hukkin_02.
 */
#include "game/visitors/game_100_controller.h"

#include "engine/core/World.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/VisitorLinks.h"

using namespace visitor_links;

void game_100_controller::awake() {
  hukkin = world().find("game_igaguri");
  invoke("back", kBackAfter);
}

void game_100_controller::back() {
  setEnabledOn<hukkin_02>(hukkin, true);
  setActive(self, false);
  setActive(newdogs, true);
}
