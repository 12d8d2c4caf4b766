/*
 * Reads the button once per frame, refreshes the count, restarts the shake, then runs the timers,
 * the tilt and the view's clip in that order. The rise is one clip whose "speed" parameter changes
 * sign with the button, so its normalized time serves as the height of the rise for the sounds,
 * the tilt and the exit. Latches such as RotateBool keep those effects from repeating every frame.
 * leaveDogVision ends the vision by enabling the dog's and the melt node's components, choosing
 * the dog's clip and hiding the root.
 */
#include "game/visitors/dogVision_controller.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"
#include "game/play/DogStates.h"
#include "game/play/InputManager.h"
#include "game/play/MeltCount.h"
#include "game/play/PlayAchievements.h"
#include "game/play/ScheduleStates.h"
#include "game/play/hukkin.h"
#include "game/play/hukkin_02.h"
#include "game/records/GameSession.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/ashika_controller.h"

using namespace visitor_links;

namespace {
constexpr const char* kStay = "dogVision_sheep_in_stay";
constexpr const char* kMove = "dogVision_sheep_in_move";
constexpr float kForward = 0.2f;
// Sheep B's exercise states: a sheep in one of them when a vision begins joins the view.
constexpr std::string_view kSheepExercising[] = {"game_hitsuji_stay", "game_hitsuji_2-2", "game_hitsuji_off_2"};

// Compares the squared distance, so 1e-10 allows the angles to differ by about 0.00001: a finished
// tween matches, one clearly under way does not.
bool sameAngles(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}
}  // namespace

void dogVision_controller::awake() {
  count = 0;
  count_overMaxTimer = 0;
  animator = node().getComponent<engine::AnimationController>();
  ashika_orinigal_ani = controllerOf(Ashika);
}

void dogVision_controller::onEnable() {
  // The count has to be fresh before CheckCharacterExistence, which chooses the figures from it.
  visibleCount = GameSession::currentScore();
  CheckCharacterExistence();
  amountOfTilt = {0, 0, 13.5f};
  if (engine::Node* root = all.get()) root->localEulerAngles = amountOfTilt;
  // Comes after CheckCharacterExistence, which may only now have shown the sheep; 0.9 puts it near
  // the top of its rise at once.
  if (isActive(dogVision_sheep))
    if (engine::AnimationController* sheep = controllerOf(dogVision_sheep)) sheep->play(kMove, 0, 0.9f);
  releasedButton_firstTime = false;
}

// At a count of 50 only the girl is shown, at 70 the sheep joins if originalSheep is set, and at
// 101 the dog, dogko and gorilla come too. Figures are switched on here but not off, and nothing
// here clears originalSheep, so a sheep seen exercising at one vision still counts at the next.
void dogVision_controller::CheckCharacterExistence() {
  if (visibleCount > 8) setActive(dogVision_girl, true);
  engine::AnimationController* sheep = sheep_original_ani.get();
  if (sheep && sheep->node().activeInHierarchy())
    for (std::string_view state : kSheepExercising)
      if (sheep->isInState(state)) originalSheep = true;
  if (visibleCount < 66) return;
  if (originalSheep) setActive(dogVision_sheep, true);
  if (visibleCount > 100) {
    setActive(dogVision_girl, true);
    setActive(dogVision_dog, true);
    setActive(dogVision_dogko, true);
    setActive(dogVision_gorilla, true);
  }
}

// The schedule stopped sheep B when it entered the vision; hiding the vision lets it move.
void dogVision_controller::onDisable() {
  engine::AnimationController* sheep = sheep_original_ani.get();
  if (sheep && sheep->node().activeInHierarchy()) sheep->setFloat("speed", 0.2f);
}

void dogVision_controller::update() {
  const bool held = InputManager::GetInputPressed();
  const bool pressed = InputManager::GetInputDown();
  const bool released = InputManager::GetInputUp();
  // The vision opens during a long hold, so the play timer waits for the first frame without the
  // button.
  if (!held && !releasedButton_firstTime) releasedButton_firstTime = true;
  if (auto* schedule = componentOf<::hukkin>(hukkin)) schedule->dogvisionCount = 0;
  visibleCount = GameSession::currentScore();
  engine::AnimationController* sheep = sheep_original_ani.get();
  // Repeated every frame so that another write to the sheep's speed does not last while the vision
  // is shown.
  if (sheep && sheep->node().activeInHierarchy()) sheep->setFloat("speed", 0);
  unlockForCount();
  // A new shake every frame. Of the shakes running on the root the newest writes last, so it
  // alone decides where the view stands; the one before it is ended rather than moved on for
  // nothing (the root is where that shake left it, which is where the new one starts).
  if (engine::Node* root = all.get()) {
    shake_.kill(false);
    shake_ = engine::Tweens::of(world()).shakePosition(*root, 1, 0.08f, 1, 90, false, true);
  }
  runTimers(held, released);
  engine::AnimationController* view = animator.get();
  if (!view) return;
  tilt(held, released, *view);
  followButton(held, pressed, released, *view);
}

// One unlock per range of counts; the range 65 to 99 only once sheep B has been seen exercising.
void dogVision_controller::unlockForCount() {
  bool* flag = nullptr;
  if (visibleCount <= 8)
    flag = &vision_1;
  else if (visibleCount <= 64)
    flag = &vision_2;
  else if (visibleCount <= 99)
    flag = originalSheep ? &vision_3 : nullptr;
  else
    flag = &vision_4;
  // Nothing here resets the flags: a second vision at 40 finds vision_2 set and unlocks nothing,
  // while one at 100 still has vision_4 to use.
  if (flag && !*flag) {
    PlayAchievements::unlock("dogvision");
    *flag = true;
  }
}

void dogVision_controller::runTimers(bool held, bool released) {
  const float dt = world().time().deltaTime;
  // count stops growing once it reaches the maximum, and only from then on does idle time add up.
  // With the defaults that means 30 s of play, then more than 3 s without the button.
  if (count < static_cast<float>(Timer_maximum)) {
    if (releasedButton_firstTime) count += dt;
  } else {
    if (!held) count_overMaxTimer += dt;
    // Resetting after the addition means the release frame itself adds nothing to the idle time.
    if (released) count_overMaxTimer = 0;
    if (count_overMaxTimer > static_cast<float>(Timer_noInput_maximum)) {
      leaveDogVision();
      return;
    }
  }
  engine::AnimationController* view = animator.get();
  // Both timer branches lead here, so a release high in the rise still leaves after the 30 s as
  // well.
  if (view && count > static_cast<float>(Timer_minimum) && view->isInState(kMove) && view->normalizedTime() > 0.8f &&
      released)
    leaveDogVision();
}

void dogVision_controller::rotateAll(engine::Vec3 angles, float seconds) {
  if (engine::Node* root = all.get())
    engine::Tweens::of(world()).rotateTo(*root, angles, seconds, engine::RotateMode::Fast).ease(engine::Ease::InQuad);
}

void dogVision_controller::tilt(bool held, bool released, engine::AnimationController& view) {
  if (view.isInState(kMove)) {
    const float t = view.normalizedTime();
    // RotateBool allows one tilt per hold. Without it a new 0.4 s tween would start on every held
    // frame past 0.4, and with its slow start the view would hardly turn.
    if (t > 0.4f && RotateBool) {
      if (hukkinBool_in) {
        Sounds::PlayOneShot(SoundEvent::hukkin_in, 1);
        hukkinBool_in = false;
      }
      if (held) {
        rotateAll(amountOfTilt, 0.4f);
        RotateBool = false;
      }
    }
    // The sound latches are re-armed at exactly 0, so sinking to 0.5 and rising again repeats
    // neither sound.
    if (t == 0) {
      hukkinBool_in = true;
      hukkinBool_out = true;
    }
  }
  if (released) {
    rotateAll({0, 0, 0}, 0.5f);
    RotateBool = true;
    if (view.normalizedTime() > 0.4f && hukkinBool_out) {
      Sounds::PlayOneShot(SoundEvent::hukkin_out, 1);
      hukkinBool_out = false;
    }
  }
}

void dogVision_controller::followButton(bool held, bool pressed, bool released, engine::AnimationController& view) {
  if (view.isInState(kStay)) {
    view.setFloat("speed", kForward);
    if (pressed) view.setTrigger("sheep_on");
    // Straightens a view still at full tilt with nobody holding. Once the tween has moved the root
    // the angles no longer match, so it is not started again.
    if (engine::Node* root = all.get(); root && sameAngles(root->localEulerAngles, amountOfTilt) && !held)
      rotateAll({0, 0, 0}, 0.5f);
  }
  if (!view.isInState(kMove)) return;
  view.setFloat("speed", held ? kForward : -kForward);
  const float t = view.normalizedTime();
  // Playing backwards carries the time below 0, which marks the end of the sinking.
  if (t < 0) view.play(kStay);
  // Above 0.95 the speed chosen above is overwritten with 0, even without the button. A release
  // therefore jumps back to 0.9; otherwise the view would stay frozen at the top.
  if (t > 0.95f) {
    view.setFloat("speed", 0);
    if (released) {
      view.play(kMove, 0, 0.9f);
      view.setFloat("speed", -kForward);
    }
  }
}

void dogVision_controller::leaveDogVision() {
  setEnabledOn<hukkin_02>(hukkin, true);
  setEnabledOn<MeltCount>(melt, true);
  if (auto* schedule = componentOf<::hukkin>(hukkin)) {
    schedule->zoomBool_1 = true;
    schedule->zoomBool_2 = true;
  }
  engine::AnimationController* dog = controllerOf(hukkin);
  if (dog) dog->setFloat("speed", 0.2f);

  if (engine::AnimationController* seal = ashika_orinigal_ani.get()) {
    if (isActive(Ashika)) seal->setFloat("speed_02", 0.3f);
    if (auto* sealController = componentOf<ashika_controller>(Ashika); sealController && sealController->ashika_getReady)
      seal->play("game_ashika 1", 0, 0);
  }

  // A release arrives with the idle timer at 0, a timeout with more than 3, so this must be read
  // before the timers are cleared below.
  const bool leftByRelease = count_overMaxTimer < static_cast<float>(Timer_noInput_maximum);
  if (dog) {
    // The Look values index this array and both clip tables, so the order here has to follow
    // kBase, kKe1, kKe2. With no flag set the dog keeps its present clip.
    const bool lastResting[] = {dogvision_ke0, dogvision_ke1, dogvision_ke2};
    for (const dog::Look look : {dog::kBase, dog::kKe1, dog::kKe2})
      if (lastResting[look]) dog->play(leftByRelease ? dog::kOffRest[look].name : dog::kPlainStayOf[look]);
  }
  // After a release the sheep is left in the state where it was frozen.
  if (!leftByRelease) play(sheep_original_ani, "game_hitsuji_stay");

  // onEnable does not clear the timers, so the next vision relies on this reset.
  count = 0;
  count_overMaxTimer = 0;
  setActive(all, false);
}
