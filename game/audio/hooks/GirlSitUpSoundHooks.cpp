/*
 * Plays the sit-up sound and passes sit-ups on to the monkey through SoundHookLinks. Both enter
 * hooks end in one helper, which looks up the node and the service afresh each time; only the 03
 * hook also plays a sound.
 */
#include "game/audio/hooks/GirlSitUpSoundHooks.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "game/audio/Sounds.h"
#include "game/audio/hooks/SoundHookLinks.h"

namespace {
void tellMonkeyOfSitUp(engine::World& world) {
  engine::Node* monkey = world.find("game_monkey_new_A_1");
  // Ends before the service is looked up, so the warning appears only when there was a monkey to
  // tell.
  if (!monkey) return;
  if (SoundHookLinks* links = world.tryService<SoundHookLinks>())
    links->setMonkeyHukkin(*monkey);
  else
    engine::PlatformLog::warning("No SoundHookLinks in this world: game_monkey_new_A_1 is not told of the sit-up");
}
}  // namespace

void game_girl_hukkin_03_se::onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&,
                                          int) {
  Sounds::PlayOneShot(SoundEvent::hukkin_in, 1);
  tellMonkeyOfSitUp(controller.world());
}

void game_girl_hukkin_01_0_se::onStateEnter(engine::AnimationController& controller, const engine::AnimationStateInfo&,
                                            int) {
  tellMonkeyOfSitUp(controller.world());
}
