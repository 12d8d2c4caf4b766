/*
 * Drives the nose through one number, Blend, which update passes to the monkey's animator and then
 * moves. In button mode followButton only sets AddValue, and the following updates add it once a
 * frame until an end is reached. In automatic mode followDog steers Blend towards the end that the
 * dog's state calls for, at a speed per second. Both modes share Blend, so a switch of mode
 * continues from the current stretch.
 */
#include "game/visitors/monkey_new_controller.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/visitors/StateNames.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/monkeys/NoseBlend.h"

namespace {
// A dog state in neither list leaves the nose's target as it was, so a new rising state has to be
// added here.
constexpr std::string_view kDogRising[] = {"hukkin_honban_2-2",       "game_dog_ke1_honban_2-2",
                                           "game_dog_ke2_honban_2-2", "game_girl_hukkin_03",
                                           "game_girl_hukkin_03_ke1", "game_girl_hukkin_03_ke2",
                                           "hukkin_honban_2-2_auto"};
constexpr std::string_view kDogLanding[] = {"hukkin_off_honban_2_end",
                                            "game_dog_ke1_hukkin_off_2_end",
                                            "game_dog_ke2_hukkin_off_2_end",
                                            "game_dog_bark",
                                            "game_dog_bark_ke1",
                                            "game_dog_bark_ke2",
                                            "game_girl_hukkin_stay",
                                            "game_girl_hukkin_stay_ke1",
                                            "game_girl_hukkin_stay_ke2",
                                            "hukkin_off 0",
                                            "game_dog_ke1_hukkin_off_2 0",
                                            "game_dog_ke2_hukkin_off_2 0",
                                            "hukkin_off_honban_2_end_auto",
                                            "hukkin_off_honban_2_end_auto_water",
                                            "stay_auto"};
}  // namespace

void monkey_new_controller::start() {
  animator = node().getComponent<engine::AnimationController>();
  engine::Node* dog = world().find("game_igaguri");
  hukkin_anim = visitor_links::controllerOf(dog);
  Blend = nose_blend::kIn;
  hukkin_bool = false;
  // With both flags up, whichever comes first, a rise or a landing, gets its sound.
  hukkin_bool_in = true;
  hukkin_bool_out = true;
}

void monkey_new_controller::update() {
  if (whileGirlClapping || whileMelting) return;
  if (engine::AnimationController* monkey = animator.get()) monkey->setFloat("Blend", Blend);
  Blend += AddValue;
  // Tested before followButton runs: a press at Blend 1 sets AddValue after this check, and by the
  // next one Blend is already 1.5. Tested afterwards, the new step would be cancelled at once. The
  // way from 1 to 5 takes 8 frames.
  if (Blend >= nose_blend::kOut || Blend <= nose_blend::kIn) AddValue = 0;
  if (autoMode) {
    engine::AnimationController* dog = hukkin_anim.get();
    followDog(dog ? dog->currentStateName() : std::string_view{});
  } else {
    followButton();
  }
}

void monkey_new_controller::followDog(std::string_view dogState) {
  if (state_names::isAny(kDogRising, dogState)) {
    hukkin_bool = true;
    // The dog stays in a rising state for many frames; this flag limits the sound to the first,
    // and the landing raises it again.
    if (hukkin_bool_in) {
      Sounds::PlayOneShot(SoundEvent::monkey_hana_in, 1);
      hukkin_bool_in = false;
      hukkin_bool_out = true;
    }
  } else if (state_names::isAny(kDogLanding, dogState)) {
    hukkin_bool = false;
    if (hukkin_bool_out) {
      Sounds::PlayOneShot(SoundEvent::monkey_hana_out, 1);
      hukkin_bool_in = true;
      hukkin_bool_out = false;
    }
  }
  // The full way of 4 units takes about 0.27 s at any frame rate, and the min and max stop Blend
  // exactly on the target.
  const float target = hukkin_bool ? nose_blend::kOut : nose_blend::kIn;
  const float step = kAutoSpeed * world().time().deltaTime;
  Blend = Blend < target ? std::min(target, Blend + step) : std::max(target, Blend - step);
}

void monkey_new_controller::followButton() {
  // Presses and releases are taken in turn, so a release without an accepted press does nothing. A
  // release halfway turns the nose round from where it is.
  if (forInHotoke) {
    if (InputManager::GetInputDown()) {
      Sounds::PlayOneShot(SoundEvent::monkey_hana_in, 1);
      AddValue = nose_blend::kStep;
      forInHotoke = false;
    }
  } else if (InputManager::GetInputUp()) {
    Sounds::PlayOneShot(SoundEvent::monkey_hana_out, 1);
    AddValue = -nose_blend::kStep;
    forInHotoke = true;
  }
}

void monkey_new_controller::footSound1() { Sounds::PlayOneShot(SoundEvent::monkey_ashi, 1); }
void monkey_new_controller::footSound2() { Sounds::PlayOneShot(SoundEvent::monkey_ashi, 1); }
void monkey_new_controller::footSound3() { Sounds::PlayOneShot(SoundEvent::monkey_ashi, 1); }
void monkey_new_controller::footSound4() { Sounds::PlayOneShot(SoundEvent::monkey_ashi, 1); }
