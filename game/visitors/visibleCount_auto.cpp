/*
 * Counts each entry on the hook itself, then finds the monkey and the dog's schedule by node name
 * and updates them.
 */
#include "game/visitors/visibleCount_auto.h"

#include "engine/anim/AnimationController.h"
#include "game/play/FindOnNode.h"
#include "game/visitors/hukkin.h"
#include "game/visitors/monkey_new_controller.h"

void visibleCount_auto::onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&,
                                     int) {
  ++visible_count_auto;
  engine::World& world = controller.world();
  // The two lookups are checked separately, so a missing monkey does not keep AutoWaterCount from
  // rising.
  if (auto* monkey = findOnNode<monkey_new_controller>(world, kMonkeyNode)) monkey->hukkin_bool = true;
  if (auto* schedule = findOnNode<hukkin>(world, kDogNode)) ++schedule->AutoWaterCount;
}
