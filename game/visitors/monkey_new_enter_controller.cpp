#include "game/visitors/monkey_new_enter_controller.h"

#include "engine/core/World.h"
#include "game/play/MeltCount.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/VisitorLinks.h"

using namespace visitor_links;

void monkey_new_enter_controller::start() {
  animator = node().getComponent<engine::AnimationController>();
  Blend = 1;
  Bool = true;
  hukkin = world().find("game_igaguri");
}

// The arrival would end after 7 s and five full stretches, with the nose back in; with no
// arrival yet, it ends at once.
void monkey_new_enter_controller::update() { endOfArrival(); }

// Hiding `self` stops this controller, so the end runs once.
void monkey_new_enter_controller::endOfArrival() {
  setEnabledOn<hukkin_02>(hukkin, true);
  setEnabledOn<MeltCount>(meltCount, true);
  setActive(monkey, true);
  setActive(self, false);
}
