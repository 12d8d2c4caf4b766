/*
 * Counts full nose stretches and elapsed time, and ends the arrival when both suffice. Each update
 * tests for the end first, then moves Blend by AddValue and passes it to the animator, and reads
 * the button last. A press or release therefore shows from the next frame on.
 */
#include "game/visitors/monkey_new_enter_controller.h"

#include "engine/core/World.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/play/MeltCount.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/monkeys/NoseBlend.h"

using namespace visitor_links;

void monkey_new_enter_controller::start() {
  animator = node().getComponent<engine::AnimationController>();
  Blend = 1;
  Bool = true;
  hukkin = world().find("game_igaguri");
}

void monkey_new_enter_controller::update() {
  count += world().time().deltaTime;
  // More than 4 means at least 5. If the fifth stretch is back in after 5 s, the hand-over still
  // waits until 7 s have passed.
  if (count > kMinimumSeconds && NumberOfExtendedNose > kStretchesNeeded - 1 && Blend <= nose_blend::kIn)
    endOfArrival();

  Blend += AddValue;
  if (engine::AnimationController* monkeyAnim = animator.get()) monkeyAnim->setFloat("Blend", Blend);
  if (Blend >= nose_blend::kOut) {
    AddValue = 0;
    // Holding the nose out counts once. The flag falls as soon as Blend drops below 5, so going to
    // 4.5 and back to 5 counts as another stretch.
    if (!extendedNose_toMax) {
      extendedNose_toMax = true;
      ++NumberOfExtendedNose;
    }
  } else {
    if (Blend <= nose_blend::kIn) AddValue = 0;
    extendedNose_toMax = false;
  }

  if (Bool) {
    if (InputManager::GetInputDown()) {
      Sounds::PlayOneShot(SoundEvent::monkey_hana_yori_in, 1);
      AddValue = nose_blend::kStep;
      Bool = false;
    }
  } else if (InputManager::GetInputUp()) {
    Sounds::PlayOneShot(SoundEvent::monkey_hana_yori_out, 1);
    AddValue = -nose_blend::kStep;
    Bool = true;
  }
}

// Hiding `self` stops this controller, so the end runs once.
void monkey_new_enter_controller::endOfArrival() {
  setEnabledOn<hukkin_02>(hukkin, true);
  setEnabledOn<MeltCount>(meltCount, true);
  setActive(monkey, true);
  setActive(self, false);
}

void monkey_new_enter_controller::footSound1() { Sounds::PlayOneShot(SoundEvent::monkey_ashi_yori, 1); }
void monkey_new_enter_controller::footSound2() { Sounds::PlayOneShot(SoundEvent::monkey_ashi_yori, 1); }
void monkey_new_enter_controller::footSound3() { Sounds::PlayOneShot(SoundEvent::monkey_ashi_yori, 1); }
void monkey_new_enter_controller::footSound4() { Sounds::PlayOneShot(SoundEvent::monkey_ashi_yori, 1); }
