/*
 * Moves the sliding seal and its loop sound along two straight paths held in a single tween
 * sequence, so that pausing or playing the sequence affects both together. The sequence is built
 * once in awake and left paused; start_moving and stop_moving resume and halt it and fade the
 * loop. Each frame, update notes any release, checks whether the seal has passed the end, and then
 * lets the button drive the animation.
 */
#include "game/visitors/ashika_add1_controller.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/play/MeltCount.h"
#include "game/play/PlayAchievements.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/seal/SealButtonFollow.h"
#include "game/visitors/seal/SealLoop.h"

using namespace visitor_links;

namespace {
constexpr SoundEvent kLoop = SoundEvent::ashika_loop_up;
}  // namespace

void ashika_add1_controller::awake() {
  animator = node().getComponent<engine::AnimationController>();
  hukkin = world().find("game_igaguri");
  hukkin_ani = controllerOf(hukkin);
  loop_.source().volume = 0;

  engine::Tweens& tweens = engine::Tweens::of(world());
  mySequence = tweens.sequence();
  if (engine::Node* slid = ashika.get())
    mySequence.append(tweens.pathTo(*slid, paths, kSlideSeconds).ease(engine::Ease::Linear));
  engine::Node& sound = loop_.node();
  sound.setPosition(soundPosPaths.front());
  soundObj = &sound;
  // Joined, not appended, so the sound travels during the slide. It covers 30 units in 14 s
  // against the seal's 19.67 in 10 s: when the path reaches x = -9, after about 9.3 s of play, the
  // sound is near x = -4.8 and still moving.
  mySequence.join(tweens.pathTo(sound, soundPosPaths, kSoundSeconds).ease(engine::Ease::Linear));
  // Holds the new sequence at its beginning until start_moving plays it.
  stop_moving();
}

void ashika_add1_controller::start_moving() {
  mySequence.play();
  loop_.fadeIn(world(), kFadeSeconds);
}

void ashika_add1_controller::stop_moving() {
  mySequence.pause();
  loop_.fade(world(), 0, kFadeSeconds);
}

void ashika_add1_controller::update() {
  // Read before the end check, so a release on the very frame the slide ends still forfeits the
  // achievement.
  if (InputManager::GetInputUp()) noReleasingButton = false;
  loop_.pauseWhenSilent();
  position = node().position();
  // The limit lies short of the path's last point at x = -10.46, so the slide ends while the
  // sequence still has some way to run.
  if (position.x < kEndX) endOfSlide();
  if (engine::AnimationController* seal = animator.get()) followButton(*seal);
}

// Hiding `self` stops this controller, so the end runs once per showing.
void ashika_add1_controller::endOfSlide() {
  setActive(self, false);
  setEnabledOn<hukkin_02>(hukkin, true);
  setActive(ashika_add2, true);
  setEnabledOn<MeltCount>(meltCount, true);
  play(hukkin_ani, "stay");
  if (noReleasingButton) PlayAchievements::unlock("seal_slide");
}

void ashika_add1_controller::followButton(engine::AnimationController& seal) {
  static constexpr seal_button::States kStates{"game_ashika_add_1_00", "game_ashika_add_1_01",
                                               "game_ashika_add_1_02"};
  seal_button::follow(seal, kStates, *this, [] {});
}

// No update follows to pause a faded loop once the controller is disabled, so the sound is stopped
// outright here.
void ashika_add1_controller::onDisable() { Sounds::Stop(kLoop); }
