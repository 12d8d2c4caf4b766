/*
 * Drives the girl's animator in two passes a frame: phaseRules() reads the dog, the buddha and the
 * count and opens or closes the tap flags, then buttonRules() turns presses into claps or rubbing
 * according to those flags. Her clips feed back through clap() and rub(), whose counters update()
 * tests before either pass. Two further flags remember that she reached a bear or buddha state, so
 * that the matching exit is sent only if she did.
 */
#include "game/visitors/girl_controller.h"

#include <string_view>

#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/play/PlayAchievements.h"
#include "game/records/GameSession.h"
#include "game/visitors/VisitorDogStates.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/hitsuji_addB_controller.h"
#include "game/visitors/monkey_new_controller.h"

namespace {

constexpr std::string_view kSitup = "game_girl_02";
constexpr std::string_view kBarkClap = "game_girl_02_bark";
constexpr std::string_view kAuto = "game_girl_02_auto";
constexpr std::string_view kBearClap = "game_girl_add2_bear";
constexpr std::string_view kBearIdle = "game_girl_add2_bear_idle";
constexpr std::string_view kHotokeIn = "game_girl_add2_hotoke_in";
constexpr std::string_view kHotokeIdle = "game_girl_add2_hotoke_idle";
constexpr std::string_view kHotokeDo = "game_girl_add2_hotoke_do";
constexpr std::string_view kHotokeOut = "game_girl_add2_hotoke_out";

// The counts at which the schedule ends a joint sit-up phase; the girl lies back with it.
constexpr std::int64_t kGirlOffCounts[] = {20, 45, 65, 85, 125, 145, 165, 185};
// A bout of claps goes on while taps come closer than this.
constexpr float kClapBout = 0.5f;
// The dog's bark leaves room for claps until this far through it; after that sheep B may
// take the button again.
constexpr float kBarkClapEnd = 0.9f;

}  // namespace

using visitor_links::isAnyOf;

void girl_controller::clap() {
  clap_num_bear += 1;
  Sounds::PlayOneShot(SoundEvent::girl_clap, 1);
}

void girl_controller::rub() { rub_num_hotoke += 1; }

void girl_controller::bear_reset() {
  // Armed in phaseRules() while she is in the bear clap state, so girl_bear_off is not sent when
  // she never clapped for the bear.
  if (!bear_reset_bool) return;
  if (auto* girl = animator.get()) girl->setTrigger("girl_bear_off");
  bear_reset_bool = false;
}

void girl_controller::go_stay_from_hotoke() {
  if (!go_stay_from_hotoke_bool) return;
  if (auto* girl = animator.get()) {
    girl->play(kHotokeOut);
    // While the buddha is in game_hotoke_2 this trigger is set every frame, so one may still be
    // pending and could call her back in.
    girl->resetTrigger("girl_hotoke_in");
  }
  go_stay_from_hotoke_bool = false;
  Sounds::Stop(SoundEvent::girl_rustle_loop);
}

void girl_controller::awake() { animator = node().getComponent<engine::AnimationController>(); }

void girl_controller::update() {
  engine::AnimationController* girl = animator.get();
  if (!girl) return;
  // The tenth clap since the last bear end unlocks it: 9 fails the test, 10 passes.
  if (clap_num_bear > 9) {
    PlayAchievements::unlock("bear_clap");
    engine::PlatformLog::info("unlock_bear_clap");
  }
  // Despite the key's name, this counts her rubs while the buddha is there.
  if (rub_num_hotoke > 9) {
    PlayAchievements::unlock("bear_pray");
    engine::PlatformLog::info("unlock_bear_pray");
  }
  phaseRules(*girl, girl->currentStateName());
  if (clap_timer > 0) clap_timer -= world().time().deltaTime;
  // A tap in this state sets the timer to 0.5, so the bool turns true about half a second after
  // the last one; buttonRules() runs later, and a held button puts it back to false.
  if (girl->isInState(kBearClap)) girl->setBool("girl_add2_bear", clap_timer < 0);
  buttonRules(*girl);
}

// Rules 3 to 14: what the girl follows of the dog, the buddha and the count.
void girl_controller::phaseRules(engine::AnimationController& girl, std::string_view girlState) {
  girl.setFloat("speed", isAnyOf(girlState, {kSitup, kBarkClap, kBearClap, kAuto}) ? 0.4f : 0.2f);
  engine::AnimationController* dogAnim = stayCount.get();
  const std::string_view dogState = dogAnim ? dogAnim->currentStateName() : std::string_view{};
  if (dog::isIn(dog::kGirlStart, dogState)) girl.setTrigger("girl_on");
  if (dog::isIn(dog::kOffRest, dogState)) girl.setTrigger("girl_off");
  const std::int64_t count = GameSession::currentScore();
  // Each is one past an entry of hukkin::kGirlEndCounts: the first is 19 there and 20 here.
  for (std::int64_t c : kGirlOffCounts)
    if (count == c) girl.setTrigger("girl_off");
  if (visitor_links::isActive(monkey))
    if (auto* monkeys = componentOf<monkey_new_controller>(monkey))
      monkeys->whileGirlClapping = isAnyOf(girlState, {kBarkClap, kBearClap, kBearIdle});
  if (dog::isIn(dog::kHa, dogState)) clapBool = true;
  if (girlState == kBearClap) bear_reset_bool = true;
  if (dog::isIn(dog::kBearEnd, dogState)) {
    clapBool = false;
    clap_num_bear = 0;
    bear_reset();
  }
  if (dog::isIn(dog::kBark, dogState)) {
    const float t = dogAnim->normalizedTime();
    // At 0.5 through the bark, taps clap and sheep B is off; from 0.9 on, both are the other way
    // round, switched in the same frame.
    clapBool_bark = t < kBarkClapEnd;
    if (auto* sheep = componentOf<hitsuji_addB_controller>(hitsuji_B)) sheep->hitsuji_enable = t >= kBarkClapEnd;
  }
  engine::AnimationController* buddha = hotoke.get();
  if (buddha && buddha->isInState("game_hotoke_2")) {
    girl.setTrigger("girl_hotoke_in");
    clapBool_hotoke = true;
    if (girlState == kBarkClap) girl.play(kHotokeIn);
  }
  if (girlState == kHotokeIdle) go_stay_from_hotoke_bool = true;
  if (buddha && (buddha->isInState("game_hotoke_6") || buddha->isInState("game_hotoke_in_end"))) {
    clapBool_hotoke = false;
    rub_num_hotoke = 0;
    go_stay_from_hotoke();
  }
}

// Rules 17 to 20: taps and holds.
void girl_controller::buttonRules(engine::AnimationController& girl) {
  if (InputManager::GetInputDown()) {
    if (clapBool) {
      // A tap during the bear clap only prolongs the bout; from another state it starts the clip
      // at its beginning.
      if (girl.isInState(kBearClap))
        clap_timer = kClapBout;
      else
        girl.play(kBearClap, 0, 0);
    }
    if (clapBool_hotoke) {
      girl.play(kHotokeDo, 0, 0);
      Sounds::Play(SoundEvent::girl_rustle_loop);
    }
    if (clapBool_bark) girl.play(kBarkClap, 0, 0);
  }
  const bool held = InputManager::GetInputPressed();
  if (held) girl.setBool("girl_add2_bear", false);
  if (girl.isInState(kBarkClap) && !held) girl.setBool("girl_add2_bear", true);
  // Rubbing lasts only while the button is down; once phaseRules() sees her in the idle state, it
  // arms go_stay_from_hotoke_bool.
  if (InputManager::GetInputUp() && clapBool_hotoke) {
    girl.play(kHotokeIdle);
    Sounds::Stop(SoundEvent::girl_rustle_loop);
  }
}
