/*
 * Passes the dog's state name to the shared followTheButton each frame with the sheep's own clip
 * set, and hides its node once the automatic clip state is reached.
 */
#include "game/visitors/bird_poop2_hitsuji.h"

#include "game/visitors/StickingDropping.h"
#include "game/visitors/VisitorStates.h"

void bird_poop2_hitsuji::awake() { animator = node().getComponent<engine::AnimationController>(); }

void bird_poop2_hitsuji::update() {
  engine::AnimationController* own = animator.get();
  if (!own) return;
  sticking_dropping::followTheButton(*own, sticking_dropping::kOnSheep, visitor_states::stateOf(igaguri_anim.get()),
                                     false);
  if (own->isInState("birdpoop2_2-2_auto")) node().setActive(false);
}
