/*
 * Adds up held frames in update(), but lets the animation's own state, not the count, decide when
 * the node hands over.
 */
#include "game/visitors/game_200_controller.h"

#include "engine/core/World.h"
#include "game/play/InputManager.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/VisitorLinks.h"

using namespace visitor_links;

void game_200_controller::awake() {
  animator = node().getComponent<engine::AnimationController>();
  hukkin = world().find("game_igaguri");
}

void game_200_controller::update() {
  if (InputManager::GetInputPressed()) ++count;
  engine::AnimationController* own = animator.get();
  if (!own) return;
  // With kHeldFrames at 60 the trigger is first set on the 61st held frame; separate presses add
  // up.
  if (count > kHeldFrames) own->setTrigger("go_200");
  if (own->isInState("game_200_01") && own->normalizedTime() > 1) {
    setActive(self, false);
    setEnabledOn<hukkin_02>(hukkin, true);
    if (engine::AnimationController* o = otter.get()) o->setTrigger("go_01");
  }
}
