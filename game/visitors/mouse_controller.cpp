#include "game/visitors/mouse_controller.h"

#include <string>

#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/play/hukkin.h"
#include "game/play/hukkin_02.h"
#include "game/records/GameSession.h"
#include "game/visitors/MouseStates.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/VisitorStates.h"

namespace {

using visitor_links::isActive;
using visitor_states::isIn;
namespace group = mouse_states;

constexpr float kForward = 0.2f;
constexpr float kBackward = -0.2f;
// The zoom onto the first climb after the scene loads, and how long the view stays close.
constexpr engine::Vec3 kZoomInPosition{1.15f, -3.5f, 0};
constexpr engine::Vec3 kZoomInScale{1.35f, 1.35f, 1};
constexpr float kZoomDuration = 0.3f;
constexpr float kZoomedTime = 2.5f;
constexpr float kExitDone = 0.99f;
constexpr float kMeltExitDelay = 0.5f;
constexpr float kDropDelay = 0.5f;

void log(std::string_view text) { engine::PlatformLog::info(text); }

}  // namespace

void mouse_controller::se_drop_play() { Sounds::PlayOneShot(SoundEvent::mouse_drop); }
void mouse_controller::se_drop_delay() { invoke("se_drop_play", kDropDelay); }
void mouse_controller::se_voice_play() { Sounds::PlayOneShot(SoundEvent::mouse_voice); }

void mouse_controller::exit_process() {
  if (auto* schedule = componentOf<hukkin>(igaguri)) schedule->mouseAppearNumSet();
  if (auto* motion = componentOf<hukkin_02>(igaguri)) motion->hukkinEnable = true;
  hukkinEnableOnce = true;
  // Switched back on while the node is still shown, so that hiding it makes the controller
  // start afresh at the next appearance (a controller that was off when hidden does not).
  if (engine::AnimationController* own = animator.get()) own->setEnabled(true);
  visitor_links::setActive(myself, false);
}

void mouse_controller::awake() {
  myself = &node();
  animator = node().getComponent<engine::AnimationController>();
  hukkin_anim = visitor_links::controllerOf(igaguri);
}

void mouse_controller::onEnable() {
  enforcedLeaving = false;
  mouse_climb_bool = mouse_flap_1_bool = mouse_flap_2_bool = true;
  randomNumForDisappear = world().random().range(5, 16);  // 5 to 15
  DisappearNum = GameSession::currentScore() + randomNumForDisappear;
  log("ネズミ_" + std::to_string(DisappearNum) + "回で退場");
  if (!mouse_autoMode && isActive(elephant)) {
    log("ゾウが元から居たのでネズミ出現しない");
    exit_process();
  }
}

void mouse_controller::lateUpdate() {
  const engine::AnimationController* dog = hukkin_anim.get();
  const std::string_view dogState = visitor_states::stateOf(dog);
  const float dogTime = visitor_states::timeOf(dog);
  const float dt = world().time().deltaTime;

  if (auto* motion = componentOf<hukkin_02>(igaguri)) mouse_loop_bool = motion->mouse_loop_bool;
  if (mouse_autoMode)
    automaticRules(dogState);
  else
    departureRules(dogState);

  if (ashika_add_bool && isActive(ashika_add)) {
    visitor_links::play(animator, "game_mouse_1_loop");
    hukkin_1 = true;
    ashika_add_bool = false;
  }

  if (!enforcedLeaving) {
    if (!mouse_autoMode) climbRules(dt);
    rideRules(dogState, dogTime);
    meltRule();
  } else if (!node().activeInHierarchy()) {
    return;
  }
  if (engine::AnimationController* own = animator.get()) {
    // The regular pass evaluates the controller only in the frame the mouse is shown (when it
    // starts afresh in its climb, or takes what automatic mode plays); from then on the rules
    // step it, once a frame.
    if (own->enabled()) own->setEnabled(false);
    own->step(dt);
  }
}

// Rule 2: in automatic mode the spray sends the mouse off and the bear's visit brings it back.
void mouse_controller::automaticRules(std::string_view dogState) {
  engine::AnimationController* own = animator.get();
  if (dogState == group::kStrongSprayAuto && enableExit_autoMode) {
    visitor_links::play(animator, "game_mouse_6_exit_f_mouse_auto");
    enforcedLeaving = true;
    enableExit_autoMode = false;
  }
  if (dogState == group::kBearAuto && own && own->isInState("game_mouse_empty")) {
    own->play("game_mouse_0_enter");
    enforcedLeaving = false;
    enableExit_autoMode = true;
  }
}

// Rule 3: the forced exits freeze the dog until the mouse has left.
void mouse_controller::departureRules(std::string_view dogState) {
  if (GameSession::currentScore() == DisappearNum && !enforcedLeaving) {
    log("Start to remove Mouse forcibly");
    setDogAnimating(false);
    visitor_links::play(animator, "game_mouse_6_exit_f");
    enforcedLeaving = true;
  }
  if (isActive(elephant) && isIn(group::kStrongSpray, dogState)) {
    log("Mouse was removed forcibly because of Elephant");
    setDogAnimating(false);
    visitor_links::play(animator, "game_mouse_6_exit_f_mouse");
    enforcedLeaving = true;
  }
  const engine::AnimationController* own = animator.get();
  if (own && (own->isInState("game_mouse_6_exit_f") || own->isInState("game_mouse_6_exit_f_mouse")) &&
      own->normalizedTime() > kExitDone) {
    setDogAnimating(true);
    exit_process();
  }
}

// Rule 6: the climb holds the dog; the first climb after loading zooms in for a moment.
void mouse_controller::climbRules(float dt) {
  engine::AnimationController* own = animator.get();
  if (!own) return;
  if (own->isInState("game_mouse_0_enter")) {
    if (mouse_climb_bool) {
      Sounds::PlayOneShot(SoundEvent::mouse_climb);
      mouse_climb_bool = false;
    }
    if (zoomIn) {
      zoom(kZoomInPosition, kZoomInScale);
      zoomIn = false;
    }
  } else {
    if (hukkinEnableOnce) {
      if (auto* motion = componentOf<hukkin_02>(igaguri)) motion->hukkinEnable = true;
      hukkinEnableOnce = false;
    }
    mouse_climb_bool = true;
  }
  if (own->isInState("game_mouse_1_loop")) {
    countStart = true;
    setSpeed(kForward);
  }
  if (countStart) {
    coutTime += dt;
    if (coutTime > kZoomedTime) {
      zoomOut = true;
      countStart = false;
    }
  }
  if (zoomOut) {
    zoom({0, 0, 0}, {1, 1, 1});
    zoomOut = false;
  }
}

// Rules 7 to 19: the ride on the dog's sit-ups, its long holds and its bark.
void mouse_controller::rideRules(std::string_view dogState, float dogTime) {
  engine::AnimationController* own = animator.get();
  if (!own) return;
  const bool pressed = InputManager::GetInputPressed();

  if (isIn(group::kFirstRise, dogState)) own->play(dogTime > 0.75f ? "game_mouse_2_transition_1" : "game_mouse_1_loop");
  if (isIn(group::kSecondRise, dogState)) {
    if (hukkin_1) {
      own->play("game_mouse_2_transition_2");
      hukkin_1 = false;
    }
  } else if (isIn(group::kGirlThirdRise, dogState) && hukkin_1) {
    own->play("game_mouse_2_transition_2_hunhun");
    hukkin_1 = false;
  }
  if (isIn(group::kLyingBack, dogState)) {
    if (mouse_loop_bool) {
      if (!own->isInState("game_mouse_3_loop")) own->play("game_mouse_3_loop");
    } else {
      own->play("game_mouse_2_reverse", 0, dogTime);
      if (!mouse_autoMode) setSpeed(pressed ? kBackward : kForward);
    }
  }
  flapRules();

  if (!own->isInState("game_mouse_6_exit") && isIn(group::kSecondAddedStage, dogState)) {
    if (!own->isInState("game_mouse_5_loop"))
      own->play("game_mouse_4_transition");
    else if (InputManager::GetInputUp())
      own->play("game_mouse_4_transition", 0, 1);
  }
  if (own->isInState("game_mouse_4_transition")) setSpeed(pressed ? kForward : kBackward);
  if (isIn(group::kThirdAddedStage, dogState)) own->play("game_mouse_6_exit");
  if (own->isInState("game_mouse_6_exit")) {
    if (pressed) {
      setSpeed(kForward);
    } else {
      setSpeed(kBackward);
      // Played back to its start (a backward step lands at or below 0, seldom on it).
      if (own->normalizedTime() <= 0) {
        setSpeed(kForward);
        own->play("game_mouse_5_loop");
      }
    }
    if (own->normalizedTime() > kExitDone) {
      hukkin_1 = true;
      exit_process();
    }
  }
  if (isIn(group::kGoingToBark, dogState) && bark) {
    own->play("game_mouse_3_loop_fromBark");
    bark = false;
  }
  if (own->isInState("game_mouse_2_transition_1")) bark = true;
  if (isIn(group::kLanded, dogState) || isIn(group::kGirlFloor, dogState)) hukkin_1 = true;
  if (isIn(group::kBarking, dogState)) {
    if (barkMove) {
      own->play("game_mouse_1_bark");
      barkMove = false;
    } else {
      barkMove = true;
    }
  }
}

// Rules 10 and 11: one flapping loop while the dog lies back, the other through the holds.
void mouse_controller::flapRules() {
  const engine::AnimationController* own = animator.get();
  if (own->isInState("game_mouse_3_loop") || own->isInState("game_mouse_3_loop_hunhun")) {
    if (mouse_flap_1_bool) {
      Sounds::Play(SoundEvent::mouse_flap_loop_1);
      mouse_flap_1_bool = false;
    }
  } else {
    Sounds::Stop(SoundEvent::mouse_flap_loop_1);
    mouse_flap_1_bool = true;
  }
  if (own->isInState("game_mouse_4_transition") || own->isInState("game_mouse_5_loop")) {
    if (mouse_flap_2_bool) {
      Sounds::Stop(SoundEvent::mouse_flap_loop_1);
      mouse_flap_1_bool = true;
      Sounds::Play(SoundEvent::mouse_flap_loop_2);
      mouse_flap_2_bool = false;
    }
  } else {
    Sounds::Stop(SoundEvent::mouse_flap_loop_2);
    mouse_flap_2_bool = true;
  }
}

// Rule 20: once per showing of the melt film the mouse leaves half a second after it starts.
void mouse_controller::meltRule() {
  if (!isActive(game_melt_movie)) {
    melt_movie_bool = false;
  } else if (!melt_movie_bool) {
    invoke("exit_process", kMeltExitDelay);
    melt_movie_bool = true;
    log("溶けたのでネズミ退場");
  }
}

void mouse_controller::zoom(engine::Vec3 position, engine::Vec3 scale) {
  engine::Node* root = all.get();
  if (!root) return;
  engine::Tweens& tweens = engine::Tweens::of(world());
  tweens.moveTo(*root, position, kZoomDuration).ease(engine::Ease::Linear);
  tweens.scaleTo(*root, scale, kZoomDuration).ease(engine::Ease::Linear);
}

void mouse_controller::setDogAnimating(bool on) const {
  if (engine::AnimationController* dog = hukkin_anim.get()) dog->setEnabled(on);
}

void mouse_controller::setSpeed(float speed) const {
  if (engine::AnimationController* own = animator.get()) own->setFloat("speed", speed);
}
