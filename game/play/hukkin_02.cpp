/*
 * Samples the button, the clock, the score and the animator's state into one Frame, then passes it
 * through a fixed run of rules that answer with speeds, triggers and direct plays. Each rule tests
 * the state itself, so several may act in one frame, and a later "speed" write replaces an earlier
 * one. Between frames the rules share timers and flags: riseRule clears umoreCount, and the top,
 * lowering and hold rules build it up. A half sit-up is noted in update and sounded in lateUpdate.
 */
#include "game/play/hukkin_02.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/play/PlayAchievements.h"
#include "game/records/GameSession.h"


namespace {

template <std::size_t N>
bool contains(const std::int64_t (&counts)[N], std::int64_t c) {
  return std::find(std::begin(counts), std::end(counts), c) != std::end(counts);
}

}  // namespace

bool hukkin_02::isHeavyCount(std::int64_t count) { return contains(kHeavyCounts, count); }
bool hukkin_02::isPantingCount(std::int64_t count) { return contains(kPantingCounts, count); }

// Leaves the rules off, so update does nothing until hukkinEnable is set from elsewhere. Only
// totals of 1 and 2 pick a starting look here; with another total no state is played.
void hukkin_02::awake() {
  animator = node().getComponent<engine::AnimationController>();
  hukkinEnable = false;
  const std::int32_t appearances = GameSession::TotalBuddhaAppearances();
  if (!animator) return;
  if (appearances == 1) animator->play(dog::kPlainStayOf[dog::kKe1]);
  if (appearances == 2) animator->play(dog::kPlainStayOf[dog::kKe2]);
}

void hukkin_02::update() {
  Frame f;
  f.count = GameSession::currentScore();
  if (!hukkinEnable || !animator) return;
  f.state = animator->currentStateName();
  f.time = animator->normalizedTime();
  f.dt = world().time().deltaTime;
  f.held = InputManager::GetInputPressed();
  f.down = InputManager::GetInputDown();
  f.up = InputManager::GetInputUp();

  // Set before stayRule, which clears it again in a resting state, so a release at rest does not
  // linger and cut short the next sit-up.
  if (f.up) animator->setTrigger("hukkin_off");  // 1
  stayRule(f);                                   // 2
  heavyRiseRule(f);                              // 3
  riseRule(f);                                   // 4
  drawOrderRule(f);                              // 5
  elephantLoopRule(f);                           // 6
  elephantStrongLoopRule(f);                     // 7
  elephantExhalingRule(f);                       // 8
  if (f.state == "game_melt_2") NoInputTime = 0;  // 9
  loweringRule(f);                               // 10
  if (dog::isIn(dog::kGirlStart, f.state)) animator->setFloat("speed", kForward);  // 11
  loweringEndPressRule(f);                       // 12
  topHoldRule(f);                                // 13
  if (dog::isIn(dog::kGirlSitup, f.state)) done_halfSitUp = false;  // 14
  hold2Rules(f);                                 // 15, 16
  hold3Rule(f);                                  // 17
  girlSitupTimerRule(f);                         // 18
}

void hukkin_02::stayRule(const Frame& f) {
  if (!dog::isIn(dog::kStay, f.state)) return;
  animator->resetTrigger("hukkin_off");
  animator->setFloat("speed", kForward);
  // Dropped along with the sound flags, so a request left over from the last sit-up cannot carry
  // into the next one.
  animator->resetTrigger("go_add2");
  enableSecondSitupSound = false;
  doneSecondSitup = false;
  enableSecondReleasingSound = false;
  if (f.held) {
    if (isHeavyCount(f.count)) {
      animator->setTrigger("hukkin_trigger_omomi");
      animator->setTrigger("go_ha_stay");
      omomi_state = true;
    } else {
      animator->setTrigger("hukkin_trigger");
      animator->resetTrigger("go_ha_stay");
      omomi_state = false;
    }
  }
  // A count can be heavy without panting: 47 is only heavy, while 48 is both. The look found in
  // the plain rest picks the panting rest of the same look.
  if (isPantingCount(f.count)) {
    const dog::Look look = dog::lookIn(dog::kPlainStay, f.state);
    if (look != dog::kNoLook) animator->play(dog::kPantingStayOf[look]);
  }
}

void hukkin_02::heavyRiseRule(const Frame& f) {
  if (!dog::isIn(dog::kHeavyRise, f.state)) return;
  animator->setFloat("speed", f.held ? kForward : kBackward);
  // The time falls below 0 only by winding backward after a release, and passes 1 only by playing
  // forward while held.
  if (f.time < 0) animator->setTrigger("back_stay");
  if (f.time > 1) animator->setTrigger("go_hukkin_2-1");
}

void hukkin_02::riseRule(const Frame& f) {
  if (!dog::isIn(dog::kRiseRule, f.state)) return;
  if (f.held) {
    animator->setFloat("speed", kForward);
    umoreCount = 0;
  } else {
    animator->setFloat("speed", kBackward);
  }
  if (f.time < 0) animator->setTrigger("back_stay");
  // Past 0.2 the try counts as a half sit-up. Released at 0.3, the dog winds back to rest and
  // lateUpdate plays the floor sound; past 0.4 the rise may go on to the top, where topHoldRule
  // drops the flag.
  if (f.time > 0.2f) done_halfSitUp = true;
  if (f.time <= 0.4f) return;
  if (elephantRottery && elephantStands()) {
    // The elephant episode starts instead of the top. Its loop time starts again too: an
    // episode lost by the timer would otherwise leave the next one lost from its start.
    elephant_count = 0;
    NoInputTime = 0;
    animator->setTrigger("elephant_enter");
    elephant_ani->play("elephant_1_loop");
  } else if (finishedClapping()) {
    // Once the clapping has finished, only the kOwnRise states may still go on to the top; other
    // rises get no request.
    if (dog::isIn(dog::kOwnRise, f.state)) animator->setTrigger("go_hukkin2-2");
  } else {
    animator->setTrigger("go_hukkin2-2");
  }
}

void hukkin_02::drawOrderRule(const Frame& f) {
  int order = DogSpriteOrder::kNormal;
  if (dog::isIn(dog::kInFrontOfElephant, f.state))
    order = DogSpriteOrder::kInFront;
  else if (dog::isIn(dog::kElephantStrongLoop, f.state))
    order = DogSpriteOrder::kSucked;
  // Applied every frame with the normal order as the default, so leaving an elephant state
  // restores it without a separate step.
  spriteOrder_.apply(node(), order);
}

void hukkin_02::elephantLoopRule(const Frame& f) {
  if (!elephantRottery) return;
  if (dog::isIn(dog::kElephantEnter, f.state)) animator->setFloat("speed", kForward);
  const dog::Look look = dog::lookIn(dog::kElephantLoop, f.state);
  if (look == dog::kNoLook) return;
  // Counts all time spent in the loop; a press does not set it back, so the presses must fit in
  // about 2 seconds in total.
  NoInputTime += f.dt;
  if (f.down) {
    ++elephant_count;
    animator->setTrigger("elephant_push");
  }
  // The eleventh press gets the dog out. It is tested before the timer, so a press that reaches 11
  // in the frame the time runs out still wins.
  if (elephant_count > 10) {
    animator->setTrigger("elephant_out");
    if (elephant_ani) elephant_ani->setTrigger("exit");
    NoInputTime = 0;
    elephant_count = 0;
  } else if (NoInputTime >= 2) {
    animator->play(dog::kElephantTransitionOf[look], 0, 0);
  }
}

void hukkin_02::elephantStrongLoopRule(const Frame& f) {
  if (dog::isIn(dog::kElephantStrongLoop, f.state) && elephant_ani) elephant_ani->play("elephant_1_sucking");
}

void hukkin_02::elephantExhalingRule(const Frame& f) {
  if (!dog::isIn(dog::kElephantExhaling, f.state)) {
    // Rearmed in every other state, so the empty clip is requested once per visit to exhaling
    // rather than on each frame of it.
    elephant_1_empty_bool = true;
    return;
  }
  if (elephant_1_empty_bool && elephant_ani) {
    elephant_ani->play("elephant_1_empty");
    elephant_1_empty_bool = false;
  }
}

void hukkin_02::loweringRule(const Frame& f) {
  const dog::Look look = dog::lookIn(dog::kLowering, f.state);
  if (look == dog::kNoLook) return;
  // Holding reverses the lowering.
  animator->setFloat("speed", f.held ? kBackward : kForward);
  // Near the start, a hold stops the clip instead of winding it below 0, replacing the speed set
  // just above. topHoldRule also adds this frame's time to umoreCount in these states, so from
  // zero the limit of 3 is passed after about 1.5 seconds.
  if (f.time < 0.1f && f.held) {
    animator->setFloat("speed", 0);
    umoreCount += f.dt;
    if (umoreCount > 3) animator->play(dog::kHold2SecondOf[look], 0, 0);
  }
}

void hukkin_02::loweringEndPressRule(const Frame& f) {
  if (!f.down) return;
  const dog::Look look = dog::lookIn(dog::kLoweringEnd, f.state);
  // Re-enters the lowering near its end, at 0.9, from where loweringRule can wind it back up while
  // the button stays held.
  if (look != dog::kNoLook) animator->play(dog::kLoweringOf[look], 0, 0.9f);
}

void hukkin_02::topHoldRule(const Frame& f) {
  if (!dog::isIn(dog::kTop, f.state) && !dog::isIn(dog::kLowering, f.state)) return;
  done_halfSitUp = false;
  // Runs whether or not the button is held; a held rise has set it to 0 beforehand.
  umoreCount += f.dt;
  if (umoreCount > 3) animator->setTrigger("go_add2");
}

void hukkin_02::hold2Rules(const Frame& f) {
  const dog::Look look = dog::lookIn(dog::kHold2, f.state);
  if (look == dog::kNoLook) return;
  // 15
  umoreCount = f.held ? umoreCount + f.dt : 0;
  // Holding creeps forward at half of kForward, while letting go winds back at the full backward
  // speed.
  animator->setFloat("speed", f.held ? 0.1f : kBackward);
  if (f.time < 0) animator->play(dog::kLoweringOf[look], 0, 0);
  if (f.time > 1) {
    // Past the end the pose freezes, and the release moves on to the second part at 0.9.
    animator->setFloat("speed", 0);
    if (f.up) animator->play(dog::kHold2SecondOf[look], 0, 0.9f);
  }
  // 16
  if (f.held) {
    // Needs an unbroken hold of over 5 seconds, since a frame without the button starts it again
    // from 0.
    umoreCount02 += f.dt;
    if (umoreCount02 > 5) animator->setTrigger("go_add3");
  } else {
    umoreCount02 = 0;
  }
  if (f.time < 0) animator->play(dog::kLoweringOf[look], 0, 0);
}

void hukkin_02::hold3Rule(const Frame& f) {
  const dog::Look look = dog::lookIn(dog::kHold3, f.state);
  if (look == dog::kNoLook) return;
  // Cleared here so that falling back to the second hold needs a full new wait before go_add3 is
  // requested again.
  umoreCount02 = 0;
  animator->setFloat("speed", f.held ? 0.1f : kBackward);
  if (f.time < 0) animator->play(dog::kHold2SecondOf[look], 0, 0.9f);
  if (f.time > 1) {
    animator->setFloat("speed", 0);
    if (f.up) animator->play(dog::kHold3SecondOf[look], 0, 0.9f);
  }
}

void hukkin_02::girlSitupTimerRule(const Frame& f) {
  if (!dog::isIn(dog::kGirlSitupAny, f.state)) {
    // Time must build up without a break: leaving these states after 29 seconds loses it all.
    timer_Achievement_twist = 0;
    return;
  }
  timer_Achievement_twist += f.dt;
  if (timer_Achievement_twist >= 30) PlayAchievements::unlock("rub");
}

// Reads the state afresh instead of using update's Frame. Clearing the flag limits the sound to
// one per half sit-up.
void hukkin_02::lateUpdate() {
  if (!animator || !done_halfSitUp) return;
  if (!dog::isIn(dog::kStay, animator->currentStateName())) return;
  Sounds::PlayOneShot(SoundEvent::hukkin_yuka, 0.5f);
  done_halfSitUp = false;
}

// Works on every second call: the first only arms the flag, the next plays the sound and opens the
// way for the releasing sound. stayRule clears the flags, so the pairing starts anew after each
// rest.
void hukkin_02::secondSitupSounds_BeforeTouchingGround() {
  if (enableSecondSitupSound) {
    Sounds::PlayOneShot(SoundEvent::hukkin_in, 0.5f);
    doneSecondSitup = true;
    enableSecondSitupSound = false;
  } else {
    enableSecondSitupSound = true;
  }
}

void hukkin_02::secondReleasingSounds_BeforeTouchingGround() {
  if (!doneSecondSitup) return;
  if (enableSecondReleasingSound) {
    Sounds::PlayOneShot(SoundEvent::hukkin_out, 1);
    enableSecondReleasingSound = false;
  } else {
    enableSecondReleasingSound = true;
  }
}

void hukkin_02::play_afterexhaling() {
  if (elephant_ani) elephant_ani->play("elephant_1_AfterExhaling");
}

// The order of the tests matters, as the reference must be set before its node is asked. riseRule
// relies on this when it plays the elephant's clip without a check of its own.
bool hukkin_02::elephantStands() const {
  return elephant_ani && elephant_ani->node().activeInHierarchy() && elephant_ani->isInState("elephant_1_stay");
}

bool hukkin_02::finishedClapping() const {
  return finishedClapping_ && *finishedClapping_;
}
