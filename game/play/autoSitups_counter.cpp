/*
 * Adds one to the live achievement component's count at each state entry, or nothing without one.
 */
#include "game/play/autoSitups_counter.h"

#include "game/play/achievement_automatic_situps.h"

void autoSitups_counter::onStateEnter(engine::AnimationController&, const engine::AnimationStateInfo&, int) {
  if (achievement_automatic_situps* achievement = achievement_automatic_situps::instance)
    ++achievement->autoSitupsCount;
}
