/*
 * Brings the main seal to its place and then ties its animation to the dog's. Each frame, update
 * refreshes the position and obeys a zoom request, then applies the button, the in-place rules and
 * the dog's state, in that order. The swim is a tween that is killed on a halt and rebuilt from
 * the current position on a start, so position must be fresh whenever start_moving runs. Both the
 * swim and the sound act on nodes that may be missing, and each step checks for that.
 */
#include "game/visitors/ashika_controller.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/seal/SealButtonFollow.h"
#include "game/visitors/seal/SealDogStates.h"
#include "game/visitors/seal/SealLoop.h"

using namespace visitor_links;

namespace {
constexpr SoundEvent kLoop = SoundEvent::ashika_loop;
using seal_button::kBackward;
using seal_button::kForward;
}  // namespace

void ashika_controller::awake() {
  animator = node().getComponent<engine::AnimationController>();
  // The goal's x of 2.17 lies just left of kPlaceX, 2.178, so a finished swim counts as in place.
  GoalPos = {2.17f, 0.066f, 0};
  engine::Node& sound = loop_.node();
  sound.setPosition({2, 0, 0});
  soundObj = &sound;
  loop_.source().volume = 0;
  position = node().position();
  // A seal that appears at its place or left of it skips the swim.
  if (position.x > kPlaceX) {
    play(animator, "game_ashika_add_2_02");
    stop_moving_bool = true;
    start_moving();
  }
}

// The swim restarts from where the seal is, so its speed stays one unit per 2.24 s.
void ashika_controller::start_moving() {
  if (engine::Node* swimmer = ashika.get()) {
    // With 5 units left the tween lasts 11.2 s; a fixed duration would slow the seal down after
    // each halt.
    const float seconds = kSwimSecondsPerUnit * (GoalPos - position).length();
    engine::Tweens::of(world()).moveTo(*swimmer, GoalPos, seconds);
  }
  loop_.fadeIn(world(), kFadeSeconds);
}

void ashika_controller::stop_moving() {
  if (engine::Node* swimmer = ashika.get()) engine::Tweens::of(world()).killTarget(*swimmer);
  loop_.fade(world(), 0, kFadeSeconds);
}

// Handed to seal_button::follow as its callback. From x = 2 at 0.2 units a second the sound needs
// 10 s to reach the centre. The last step may carry it slightly past 0, which inPlace corrects.
void ashika_controller::sound_panning() {
  if (engine::Node* sound = soundObj.get()) {
    engine::Vec3 p = sound->position();
    if (p.x > 0) {
      p.x -= kPanSpeed * world().time().deltaTime;
      sound->setPosition(p);
    }
  }
}

void ashika_controller::update() {
  loop_.pauseWhenSilent();
  position = node().position();
  // Handled before the check for a missing animator, so a zoom still halts the swim and the loop
  // without one. Clearing the flag makes it act once per request.
  if (zoom_bool) {
    if (engine::Node* swimmer = ashika.get()) engine::Tweens::of(world()).killTarget(*swimmer);
    Sounds::Stop(kLoop);
    zoom_bool = false;
  }
  engine::AnimationController* seal = animator.get();
  if (!seal) return;
  followButton(*seal);
  engine::AnimationController* dog = hukkin.get();
  const std::string_view dogState = dog ? dog->currentStateName() : std::string_view{};
  if (position.x < kPlaceX) inPlace(*seal, dogState);
  if (dog) followDog(*seal, dogState, dog->normalizedTime());
}

void ashika_controller::followButton(engine::AnimationController& seal) {
  static constexpr seal_button::States kStates{"game_ashika_add_2_00", "game_ashika_add_2_01",
                                               "game_ashika_add_2_02"};
  seal_button::follow(seal, kStates, *this, [this] { sound_panning(); });
}

void ashika_controller::inPlace(engine::AnimationController& seal, std::string_view dogState) {
  if (engine::Node* sound = soundObj.get()) {
    const engine::Vec3 p = sound->position();
    // Compares the squared distance, so the sound is moved only when it is more than about 0.00001
    // units off the centre.
    if (p.x * p.x + p.y * p.y + p.z * p.z >= 1e-10f) sound->setPosition({0, 0, 0});
  }
  if (dogState == "hukkin_off_honban_2_end") {
    seal.setTrigger("ashika_go_stay");
    // Drops a start request the seal has not used yet, so it does not begin a sit-up straight
    // after being sent to rest.
    seal.resetTrigger("ashika_on");
    ashika_getReady = true;
    // This state lasts many frames; clearing the flag shows the dwarf only on the first of them.
    if (dwarf_bool) {
      setActive(dwarf, true);
      dwarf_bool = false;
    }
  }
}

void ashika_controller::followDog(engine::AnimationController& seal, std::string_view dogState, float dogTime) {
  using namespace seal_dog_states;
  if (isAny(kTrigger, dogState)) seal.setTrigger("ashika_on");
  if (isAny(kGirlTrigger, dogState) && dogTime > 0.5f) seal.setTrigger("ashika_on");
  if (!seal.isInState("game_ashika 2")) return;
  const float t = seal.normalizedTime();
  // Freezes the seal at the end of its rise. The reverse test must come after this, so that on a
  // frame where both apply the backward speed wins.
  if (t > 1) seal.setFloat("speed_02", 0);
  if (isAny(kReverse, dogState) || (isAny(kLateReverse, dogState) && dogTime > 0.5f)) {
    seal.setFloat("speed_02", kBackward);
    seal.resetTrigger("ashika_on");
  }
  // Rewound past the start: return to the first state and restore the forward speed, or the next
  // rise would begin by running backward.
  if (t < 0) {
    seal.play("game_ashika 1", 0, 0);
    seal.setFloat("speed_02", kForward);
  }
}
