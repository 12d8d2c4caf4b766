#include "game/visitors/ashika_add1_controller.h"

#include "engine/core/World.h"
#include "game/play/MeltCount.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/VisitorLinks.h"

using namespace visitor_links;

void ashika_add1_controller::awake() {
  animator = node().getComponent<engine::AnimationController>();
  hukkin = world().find("game_igaguri");
  hukkin_ani = controllerOf(hukkin);
}

// The slide would end once the seal has passed x = -9; with no slide yet, it ends at once.
void ashika_add1_controller::update() { endOfSlide(); }

// Hiding `self` stops this controller, so the end runs once per showing. The "seal_slide"
// achievement that ends the slide rewards holding through the whole slide; with no slide to
// hold through it is not unlocked until the slide comes.
void ashika_add1_controller::endOfSlide() {
  setActive(self, false);
  setEnabledOn<hukkin_02>(hukkin, true);
  setActive(ashika_add2, true);
  setEnabledOn<MeltCount>(meltCount, true);
  play(hukkin_ani, "stay");
}
