/*
 * Runs a bird's visit as a set of per-frame rules over the states of the bird, the dog and the
 * droppings. onEnable draws the plan for the visit, and update samples the score and the dog once,
 * applies the elephant's rules, and then follows either the counted visit or automatic mode. Both
 * modes pass through the same stages: the bird's transition shows birdpoop1, the dog's sit-up
 * swaps it for birdpoop2, and the sheep's dropping follows a separate draw. Flags limit sounds and
 * departures that would otherwise repeat on every frame a state lasts.
 */
#include "game/visitors/bird_controller.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"
#include "game/play/hukkin.h"
#include "game/play/hukkin_02.h"
#include "game/records/GameSession.h"
#include "game/visitors/BirdStates.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/VisitorStates.h"
#include "game/visitors/bird_poop2_controller.h"
#include "game/visitors/hitsuji_addB_controller.h"

namespace {

using visitor_links::isActive;
using visitor_links::setActive;
using visitor_states::isIn;
namespace group = bird_states;

constexpr float kSoundTravel = 2.1f;
constexpr engine::Vec3 kSoundOffset{15, 0, 0};
constexpr float kDropShown = 0.5f;  // of "bird_2_transition": the bird lets go here

void log(std::string_view text) { engine::PlatformLog::info(text); }

engine::Node& sourceNode(SoundEvent event) { return Sounds::Get(event).node(); }

// Serves as the "not yet recorded" test for the sound positions; lengths under about 0.00001 count
// as zero.
bool isZero(engine::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

// Plays `state` on a dropping's controller when its node is shown.
void playIfShown(engine::AnimationController* dropping, std::string_view state) {
  if (dropping && dropping->node().activeInHierarchy()) dropping->play(state);
}

}  // namespace

void bird_controller::hitsujiPoo_randomNum_set() {
  // The range leaves out its upper bound, so draws run from 1 to 10 and only a 10 passes the test
  // below: one chance in ten.
  randomNum_hitsujiPoo = world().random().range(1, 11);
  poo_hitsuji_bool = randomNum_hitsujiPoo > 9;
  // Passes the draw on, so the stuck dropping and the falling one agree about the sheep.
  if (auto* stuck = componentOf<bird_poop2_controller>(birdpoop2)) stuck->poo_bool = poo_hitsuji_bool;
  log(poo_hitsuji_bool ? "Sheep's poo true" : "Sheep's poo false");
}

void bird_controller::se_flap_1_play() { Sounds::PlayOneShot(SoundEvent::bird_flap_0, 1); }
void bird_controller::se_flap_2_play() { Sounds::PlayOneShot(SoundEvent::bird_flap_1, 1); }
void bird_controller::se_flap_3_play() { Sounds::PlayOneShot(SoundEvent::bird_flap_2, 1); }
void bird_controller::se_flap_4_play() { Sounds::PlayOneShot(SoundEvent::bird_flap_3, 1); }

// Keeps the bird's node active while either dropping is shown, because this controller's update is
// what swaps and hides them.
void bird_controller::disappear() {
  if (!isActive(birdpoop1) && !isActive(birdpoop2)) node().setActive(false);
}

void bird_controller::awake() {
  animator = node().getComponent<engine::AnimationController>();
  hukkin_anim = visitor_links::controllerOf(igaguri);
  poop1anim = visitor_links::controllerOf(birdpoop1);
  poop2anim = visitor_links::controllerOf(birdpoop2);
}

void bird_controller::onEnable() {
  setActive(BirdCamera, true);
  bird_enter_bool = bird_exit_bool = true;
  // visitRules only ever sets go_poo, so it must be cleared here or the new visit would drop
  // without waiting for its count.
  go_poo = poo_hitsuji_bool = false;
  randomNum = world().random().range(1, 11);
  hitsujiPoo_randomNum_set();
  const std::int64_t count = GameSession::currentScore();
  if (randomNum <= 9) {
    log("フンを落とす");
    randomResult = false;
    // With a count of 40 and a draw of 3, the drop is allowed from count 43; the draw runs from 1
    // to 5.
    trigger_num = count + world().random().range(1, 6);
    log(std::to_string(trigger_num) + "_回に落とす");
  } else {
    log("フンを落とさない");
    log(std::to_string(count + noPooNum + 1) + "_回後に帰る");
    randomResult = true;
    hukkin_appear_num = count;
  }
  engine::Node& enter = sourceNode(SoundEvent::bird_enter);
  engine::Node& exit = sourceNode(SoundEvent::bird_exit);
  // Recorded on the first visit and then kept: a later visit could find the source still displaced
  // by an unfinished tween and take that as its proper place.
  if (isZero(se_enter_endPos)) se_enter_endPos = enter.position();
  if (isZero(se_exit_startPos)) se_exit_startPos = exit.position();
  // The arrival sound starts 15 units to the right of its resting place and travels to it; the
  // exit sound starts at its own and ends 15 units to the left.
  enter.setPosition(se_enter_endPos + kSoundOffset);
  se_exit_endPos = se_exit_startPos - kSoundOffset;
}

// Prepares the next showing: the elephant may send the bird off again, and the exit sound is back
// where its travel begins.
void bird_controller::onDisable() {
  bird_forcedLeave_once = true;
  sourceNode(SoundEvent::bird_exit).setPosition(se_exit_startPos);
  setActive(BirdCamera, false);
}

void bird_controller::update() {
  hukkin_num = GameSession::currentScore();
  const engine::AnimationController* dog = hukkin_anim.get();
  const std::string_view dogState = visitor_states::stateOf(dog);
  const float dogTime = visitor_states::timeOf(dog);
  engine::AnimationController* own = animator.get();
  // The rule methods below use the bird's controller without checking it, so they may run only
  // after this test.
  if (!own) return;

  // Automatic mode can begin in the middle of a visit, after onEnable has switched the camera on,
  // so this is checked each frame.
  if (bird_autoMode && isActive(BirdCamera)) setActive(BirdCamera, false);
  // The state lasts many frames; the flag, raised again in onEnable, lets the sound and its tween
  // start once per visit.
  if (own->isInState("bird_0_enter") && bird_enter_bool) {
    Sounds::PlayOneShot(SoundEvent::bird_enter, 1);
    engine::Tweens::of(world()).moveTo(sourceNode(SoundEvent::bird_enter), se_enter_endPos, kSoundTravel);
    bird_enter_bool = false;
  }
  if (own->isInState("bird_3_exit") && bird_exit_bool) {
    Sounds::PlayOneShot(SoundEvent::bird_exit, 1);
    engine::Tweens::of(world()).moveTo(sourceNode(SoundEvent::bird_exit), se_exit_endPos, kSoundTravel);
    bird_exit_bool = false;
  }
  if (own->isInState("bird_4_nothing") && !bird_autoMode) setActive(BirdCamera, false);
  elephantRules(dogState);
  if (bird_autoMode)
    automaticRules(dogState, dogTime);
  else
    visitRules(dogState, dogTime);
}

// Rules 6 and 7: the elephant's arrival and its spray end the visit.
void bird_controller::elephantRules(std::string_view dogState) {
  if (isIn(group::kElephantEntry, dogState)) {
    if (isActive(birdpoop2)) setActive(birdpoop2, false);
    scheduleNextVisit();
    // The flag stays set until sendOff has dealt with the bird, so the transition is not restarted
    // on each frame of the elephant's entry.
    if (bird_forcedLeave_once) sendOff();
  }
  // Hiding birdpoop1 makes this condition false, so the spray acts once per falling dropping.
  if (isIn(group::kElephantSpray, dogState) && isActive(birdpoop1)) {
    setActive(birdpoop1, false);
    scheduleNextVisit();
    sendOff();
  }
}

// Three cases: a bird already gone only uses up the flag; one in its transition is left to finish,
// with the flag untouched; any other is sent into the transition from the start.
void bird_controller::sendOff() {
  engine::AnimationController* own = animator.get();
  if (own->isInState("bird_4_nothing")) {
    bird_forcedLeave_once = false;
  } else if (!own->isInState("bird_2_transition")) {
    own->play("bird_2_transition", 0, 0);
    bird_forcedLeave_once = false;
  }
}

void bird_controller::visitRules(std::string_view dogState, float dogTime) {
  engine::AnimationController* own = animator.get();
  if (randomResult) {
    if (hukkin_num == hukkin_appear_num + noPooNum && !own->isInState("bird_2_transition"))
      own->play("bird_2_transition", 0, 0);
    if (own->isInState("bird_4_nothing")) scheduleNextVisit();
  } else if (hukkin_num >= trigger_num) {
    go_poo = true;
  }
  // From here on go_poo stays true for the rest of the visit, so the later stages still run as the
  // count rises further.
  if (!go_poo) return;
  if (own->isInState("bird_1_loop") && isIn(group::kDropMoment, dogState)) {
    log("フン落下開始");
    // The dog's input stays off from the bird's letting go until the dropping reaches
    // "birdpoop1_loop_blend", where it is given back below.
    setDogInput(false);
    own->play("bird_2_transition");
  }
  if (own->isInState("bird_2_transition") && own->normalizedTime() > kDropShown) setActive(birdpoop1, true);
  // Only while the falling dropping is shown: a hidden one keeps the state it was hidden in,
  // and reading that would give the button back and show the sheep's dropping every frame
  // after the visit.
  const engine::AnimationController* falling = poop1anim.get();
  if (isActive(birdpoop1) && falling && falling->isInState("birdpoop1_loop_blend")) {
    setDogInput(true);
    if (poo_hitsuji_bool)
      if (auto* sheep = componentOf<hitsuji_addB_controller>(hitsuji_B); sheep && sheep->hitsuji_hukkin_started)
        setActive(poop_hitusji_1, true);
  }
  if (isIn(group::kFirstHalf, dogState)) setBlend(dogTime);
  // Hiding birdpoop1 ends this condition, so the swap to the stuck dropping happens once.
  if (isIn(group::kSecondHalf, dogState) && isActive(birdpoop1)) {
    setActive(birdpoop1, false);
    setActive(birdpoop2, true);
    setActive(poop_hitusji_1, false);
  }
}

// Uses neither the count nor the drop draw: a lowering of the dog while the bird is in its loop
// starts a drop, provided no earlier dropping is shown. The dog's "whileBirdPoo" is true from that
// moment until the dropping reaches its blend state.
void bird_controller::automaticRules(std::string_view dogState, float dogTime) {
  engine::AnimationController* own = animator.get();
  engine::AnimationController* dog = hukkin_anim.get();
  engine::AnimationController* falling = poop1anim.get();
  if (own->isInState("bird_1_loop") && dogState == group::kLoweringAuto && !isActive(birdpoop1) &&
      !isActive(birdpoop2)) {
    own->play("bird_2_transition");
    if (dog) dog->setBool("whileBirdPoo", true);
  }
  if (isActive(birdpoop1) && falling && falling->isInState("birdpoop1_loop_blend") && dog)
    dog->setBool("whileBirdPoo", false);
  if (own->isInState("bird_2_transition") && own->normalizedTime() > kDropShown) setActive(birdpoop1, true);
  if (isActive(birdpoop1) && falling && !falling->isInState("birdpoop1_0_transition") && poo_hitsuji_bool &&
      !isActive(poop_hitusji_1))
    setActive(poop_hitusji_1, true);
  if (dogState == group::kRiseAuto && isActive(birdpoop1)) setBlend(dogTime);
  if (dogState == group::kTopAuto && isActive(birdpoop1)) {
    setActive(birdpoop1, false);
    setActive(poop_hitusji_1, false);
    setActive(birdpoop2, true);
    // Must follow the activation of birdpoop2, since playIfShown skips a dropping whose node is
    // hidden.
    playIfShown(poop2anim_hitsuji.get(), "birdpoop2_auto_standby");
    playIfShown(poop2anim.get(), "birdpoop2_auto_standby");
    // Draws for the next drop now that this one has landed, because several drops can happen
    // without onEnable running again.
    hitsujiPoo_randomNum_set();
  }
  // The stuck droppings are taken off only after the bird has begun to leave or is gone.
  if (!own->isInState("bird_3_exit") && !own->isInState("bird_4_nothing")) return;
  const engine::AnimationController* stuck = poop2anim.get();
  // Testing the current state keeps the removal from restarting on every frame of the lowering.
  // The sheep's dropping has no test of its own and follows the dog's.
  if (dogState == group::kLoweringAuto && stuck && !stuck->isInState("birdpoop2_off_auto")) {
    playIfShown(poop2anim_hitsuji.get(), "birdpoop2_off_auto");
    playIfShown(poop2anim.get(), "birdpoop2_off_auto");
  }
}

void bird_controller::scheduleNextVisit() const {
  if (auto* schedule = componentOf<hukkin>(igaguri)) schedule->birdAppearNumSet();
}

// Switches the dog and sheep B together, so that one does not go on exercising while the other is
// held.
void bird_controller::setDogInput(bool enabled) const {
  if (auto* motion = componentOf<hukkin_02>(igaguri)) motion->hukkinEnable = enabled;
  if (auto* sheep = componentOf<hitsuji_addB_controller>(hitsuji_B)) sheep->hitsuji_enable = enabled;
}

void bird_controller::setBlend(float dogTime) const {
  // A switch rather than a gradual mix: a dog time of 0.75 still gives 0, and 0.76 gives 1.
  if (engine::AnimationController* falling = poop1anim.get()) falling->setFloat("blend", dogTime > 0.75f ? 1.0f : 0.0f);
}
