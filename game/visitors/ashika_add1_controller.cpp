#include "game/visitors/ashika_add1_controller.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/play/MeltCount.h"
#include "game/play/PlayAchievements.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/seal/SealLoop.h"

using namespace visitor_links;

namespace {
constexpr SoundEvent kLoop = SoundEvent::ashika_loop_up;
constexpr float kForward = 0.2f;
constexpr float kBackward = -0.2f;
// The press jumps the seal a quarter into its setting-off move; it moves once past that.
constexpr float kMoveFrom = 0.25f;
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
  mySequence.join(tweens.pathTo(sound, soundPosPaths, kSoundSeconds).ease(engine::Ease::Linear));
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
  if (InputManager::GetInputUp()) noReleasingButton = false;
  loop_.pauseWhenSilent();
  position = node().position();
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
  const bool held = InputManager::GetInputPressed();
  if (seal.isInState("game_ashika_add_1_00")) {
    seal.setFloat("speed", kForward);
    if (held) {
      start_moving_bool = true;
      stop_moving_bool = true;
      seal.play("game_ashika_add_1_01", 0, kMoveFrom);
    }
  } else if (seal.isInState("game_ashika_add_1_01")) {
    if (held) {
      seal.setFloat("speed", kForward);
      if (seal.normalizedTime() > kMoveFrom) {
        if (start_moving_bool) {
          start_moving();
          start_moving_bool = false;
        }
        stop_moving_bool = true;
      }
    } else {
      seal.setFloat("speed", kBackward);
      if (stop_moving_bool) {
        stop_moving();
        stop_moving_bool = false;
      }
      start_moving_bool = true;
    }
  } else if (seal.isInState("game_ashika_add_1_02") && !held) {
    if (stop_moving_bool) {
      stop_moving();
      stop_moving_bool = false;
    }
    seal.play("game_ashika_add_1_01", 0, 0.99f);
  }
}

void ashika_add1_controller::onDisable() { Sounds::Stop(kLoop); }
