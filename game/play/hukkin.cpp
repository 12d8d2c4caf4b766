/*
 * Runs the sit-up scene by rules: each frame it works out the count, then shows visitors, sets the
 * dog's triggers and starts films according to that count, the dog's animation state and the
 * button. awake() must run first, as it takes the starting count and the controllers. update()
 * gathers one Frame, hands it to the rules in a fixed order and stores the count at the end. The
 * count can stand still for many frames, so one-shot flags keep a rule from acting again, and
 * fallback branches bring in visitors whose own count was missed.
 */
#include "game/play/hukkin.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"
#include "game/play/FindOnNode.h"
#include "game/play/InputManager.h"
#include "game/play/MeltCount.h"
#include "game/play/ScheduleStates.h"
#include "game/play/girl_stay_counter.h"
#include "game/play/girl_stay_counter_ke1.h"
#include "game/play/girl_stay_counter_ke2.h"
#include "game/play/hukkin_02.h"
#include "game/play/hukkin_OrderAdjust_inAutomaticMode.h"
#include "game/play/visibleCount.h"
#include "game/records/CountArithmetic.h"
#include "game/play/visibleCount_auto.h"
#include "game/play/visibleCount_ke1.h"
#include "game/play/visibleCount_ke2.h"
#include "game/records/GameSession.h"
#include "game/visitors/ashika_controller.h"
#include "game/visitors/bird_controller.h"
#include "game/visitors/dogVision_controller.h"
#include "game/visitors/dwarf_controller.h"
#include "game/visitors/hitsuji_addB_controller.h"
#include "game/visitors/monkey_new_controller.h"
#include "game/visitors/mouse_controller.h"
#include "game/visitors/otter_controller.h"
#include "game/visitors/otter_pull_score.h"

namespace {

constexpr float kForward = 0.2f;
constexpr float kBackward = -0.2f;
// Holding this long in a hold-3 state enters the dog vision.
constexpr float kDogVisionHold = 3;
constexpr float kAutoElephantLoopTime = 3;
constexpr engine::Vec3 kSealPlace{2.17f, 0.066f, 0};
constexpr engine::Vec3 kSheepBPlace{-5.3f, -1.39f, 0};
constexpr engine::Vec3 kZoomPosition{17.64f, -10.19f, 0};
constexpr engine::Vec3 kZoomScale{9, 9, 1};

bool contains(std::span<const std::int64_t> counts, std::int64_t c) {
  return std::find(counts.begin(), counts.end(), c) != counts.end();
}

// Both ends of a window belong to it.
bool inGirlWindow(std::int64_t c) {
  return std::any_of(std::begin(hukkin::kGirlWindows), std::end(hukkin::kGirlWindows),
                     [c](const hukkin::Window& w) { return c >= w.first && c <= w.last; });
}

// False for an unset reference, and also for a node that is itself active under a hidden parent.
bool isActive(const engine::Ref<engine::Node>& node) {
  engine::Node* n = node.get();
  return n && n->activeInHierarchy();
}

// An unset or dead reference is passed over, so the rules can call this without a test of their
// own.
void setActive(const engine::Ref<engine::Node>& node, bool active) {
  if (engine::Node* n = node.get()) n->setActive(active);
}

// The component T on `node`, remembered in `slot` while it lives.
template <class T>
T* cachedComponentOf(engine::Ref<T>& slot, const engine::Ref<engine::Node>& node) {
  // While nothing is found the slot stays empty, and the next call looks again.
  if (!slot) slot = componentOf<T>(node);
  return slot.get();
}

void log(std::string text) { engine::PlatformLog::info(text); }

}  // namespace

engine::AnimationController* hukkin::controllerOf(const engine::Ref<engine::Node>& node) const {
  return componentOf<engine::AnimationController>(node);
}

// The leading :: names the component class, because inside hukkin the plain name is the node
// reference. Every call in hukkin passes false: arrivals, films, the zoom and automatic mode take
// the motion away from the button.
void hukkin::setMotionEnabled(bool enabled) const {
  if (auto* motion = componentOf<::hukkin_02>(hukkin_02)) motion->setEnabled(enabled);
}

void hukkin::setMeltCountEnabled(bool enabled) const {
  if (auto* melt = componentOf<MeltCount>(meltCount)) melt->setEnabled(enabled);
}

hitsuji_addB_controller* hukkin::sheepB() { return cachedComponentOf(sheepB_, game_hitsujiB); }
otter_controller* hukkin::otterSlaps() { return cachedComponentOf(otterSlaps_, game_otter); }
otter_pull_score* hukkin::otterPulls() { return cachedComponentOf(otterPulls_, game_otter); }

dogVision_controller* hukkin::dogVision() {
  // The controller is searched for from dogVision_all downwards, then kept while it lives.
  if (!dogVision_)
    if (engine::Node* root = dogVision_all.get()) dogVision_ = root->getComponentInChildren<dogVision_controller>(true);
  return dogVision_.get();
}

void hukkin::awake() {
  animator = node().getComponent<engine::AnimationController>();
  sprite = node().getComponent<engine::SpriteRenderer>();
  // True means still to be done: the rule that uses a flag clears it once it has acted. The two
  // _void flags below work the other way round and turn true when the seal at 20 or the sheep at
  // 65 came in the regular way, which blocks their late fallback.
  bool_200 = hitsuji_debag = bool_ashika = bool_100 = bool_monkey = bool_turtle = true;
  ashika_debag = bool_bear = zoomBool_1 = zoomBool_2 = true;
  hitsuji_debag_void = ashika_debag_void = false;
  hitsujiB_anim = controllerOf(game_hitsujiB);
  ashika_anim = controllerOf(game_ashika);
  elephant_ani = controllerOf(game_elephant);
  // The hook counters are added on top of this base: a stored 40 with hooks summing to 2 gives 42.
  // Reading it after writeCount() had stored a new total would count those sit-ups twice.
  visibleCountStart = GameSession::currentScore();
  if (animator) animator->setTrigger("girl_loop_continue");
  warnMissingReferences();
}

// The scene always sets them; a scene that does not gets the rules that need them skipped,
// and says so once here.
void hukkin::warnMissingReferences() const {
  // Each row pairs a name with a pointer to the member, so one loop can test them all. A new node
  // reference needs its own row to be reported.
  static constexpr std::pair<const char*, engine::Ref<engine::Node> hukkin::*> kNodes[] = {
      {"game_otter", &hukkin::game_otter},         {"game_elephant", &hukkin::game_elephant},
      {"game_dwarf", &hukkin::game_dwarf},         {"game_bird", &hukkin::game_bird},
      {"game_mouse", &hukkin::game_mouse},         {"game_girl", &hukkin::game_girl},
      {"game_bear", &hukkin::game_bear},           {"game_ashika", &hukkin::game_ashika},
      {"game_ashika_add1", &hukkin::game_ashika_add1}, {"game_hitsujiA", &hukkin::game_hitsujiA},
      {"game_hitsujiB", &hukkin::game_hitsujiB},   {"game_100_movie", &hukkin::game_100_movie},
      {"newdogs", &hukkin::newdogs},               {"money_add", &hukkin::money_add},
      {"game_monkey", &hukkin::game_monkey},       {"game_turtle", &hukkin::game_turtle},
      {"game_turtle_add", &hukkin::game_turtle_add}, {"game_200_movie", &hukkin::game_200_movie},
      {"hukkin_02", &hukkin::hukkin_02},           {"meltCount", &hukkin::meltCount},
      {"dogVision_all", &hukkin::dogVision_all},   {"hotoke", &hukkin::hotoke},
      {"all", &hukkin::all}};
  for (const auto& [name, field] : kNodes)
    if (!(this->*field)) engine::PlatformLog::warning("hukkin on \"" + node().name() + "\": " + name + " is not set");
  if (!animator) engine::PlatformLog::warning("hukkin on \"" + node().name() + "\": no animation controller to count on");
}

void hukkin::update() {
  // The order is fixed here: the count is summed from the copied counters, and the rules below
  // read it from the Frame. Swapping the first two steps would make the count lag one frame behind
  // the hooks.
  copyCounters();
  Frame f;
  f.c = computeCount();
  engine::AnimationController* dog = animator.get();
  if (dog) {
    f.state = dog->currentStateName();
    f.time = dog->normalizedTime();
  }
  f.dt = world().time().deltaTime;
  f.held = InputManager::GetInputPressed();

  armMelt(f);
  elephantRule(f);
  birdRule(f);
  mouseRule(f);
  dwarfRule(f);
  // Rule 8 has no one-shot flag: a session that starts past 9 shows the girl on its first frame,
  // and she is set active again each frame.
  if (f.c >= 9) setActive(game_girl, true);
  // girlRules() dereferences the controller without a test, so it may only be called with one.
  if (dog) girlRules(f);
  sealRule(f);
  bearRules(f);
  sheepAndFilm100Rule(f);
  dogVisionRule(f);
  lateVisitorsRule(f);
  autoModeRules(f);
  dogVisionLookRule(f);
  // Stored after the rules, which work from f.c throughout.
  writeCount(f.c);
}

// Rule 1.
void hukkin::copyCounters() {
  engine::AnimationController* dog = animator.get();
  if (!dog) return;
  // The hooks are looked up once for each controller; a different controller brings a new lookup
  // and, where hooks are missing, new warnings.
  if (hooks_.of != dog) {
    hooks_.of = dog;
    hooks_.base = dog->getBehaviour<::visibleCount>();
    hooks_.ke1 = dog->getBehaviour<visibleCount_ke1>();
    hooks_.ke2 = dog->getBehaviour<visibleCount_ke2>();
    hooks_.automatic = dog->getBehaviour<::visibleCount_auto>();
    hooks_.girl = dog->getBehaviour<girl_stay_counter>();
    hooks_.girlKe1 = dog->getBehaviour<girl_stay_counter_ke1>();
    hooks_.girlKe2 = dog->getBehaviour<girl_stay_counter_ke2>();
    const std::pair<const char*, bool> found[] = {
        {"visibleCount", hooks_.base},     {"visibleCount_ke1", hooks_.ke1},
        {"visibleCount_ke2", hooks_.ke2},  {"visibleCount_auto", hooks_.automatic},
        {"girl_stay_counter", hooks_.girl}, {"girl_stay_counter_ke1", hooks_.girlKe1},
        {"girl_stay_counter_ke2", hooks_.girlKe2}};
    for (const auto& [hook, present] : found)
      if (!present) engine::PlatformLog::warning("hukkin: the dog's graph has no " + std::string(hook) + " hook; those sit-ups do not count");
  }
  // A missing hook leaves its member at the last value, so the sum in computeCount() stays steady
  // instead of dropping.
  if (hooks_.base) visibleCount = hooks_.base->visible_count;
  if (hooks_.ke1) visibleCount_k1 = hooks_.ke1->visible_count_k1;
  if (hooks_.ke2) visibleCount_k2 = hooks_.ke2->visible_count_k2;
  if (hooks_.automatic) visibleCount_auto = hooks_.automatic->visible_count_auto;
  if (hooks_.girl) visibleCount_girl = hooks_.girl->girl_stay_count_visible;
  if (hooks_.girlKe1) visibleCount_girl_ke1 = hooks_.girlKe1->girl_stay_count_visible_ke1;
  if (hooks_.girlKe2) visibleCount_girl_ke2 = hooks_.girlKe2->girl_stay_count_visible_ke2;
}

// Rule 2. The hook counters add up as 32-bit integers (wrapping, never undefined).
std::int64_t hukkin::computeCount() {
  std::uint32_t sum = 0;
  for (std::int32_t counter : {visibleCount, visibleCount_girl, visibleCount_k1, visibleCount_k2, visibleCount_auto,
                               visibleCount_girl_ke1, visibleCount_girl_ke2})
    sum += static_cast<std::uint32_t>(counter);
  // The count starts from the stored one: clamped like every stored count, never wrapped.
  std::int64_t c = counts::add(visibleCountStart, static_cast<std::int32_t>(sum));
  // The running total is rounded up, not the single pulls: a cumulative 2.1 adds 3 to the count,
  // and it stays 3 until the total passes 3.
  if (otter_pull_score* pulls = otterPulls()) c = counts::add(c, static_cast<std::int64_t>(std::ceil(pulls->cumulativePullCount)));
  if (otter_controller* slaps = otterSlaps()) c = counts::add(c, slaps->slapCount);
  return c;
}

// Rule 3.
void hukkin::armMelt(const Frame& f) {
  // The melt cannot start before the first sit-up, while a session resumed at 40 arms it on its
  // first frame. The flag is cleared even when no MeltCount is found, so this is tried once.
  if (f.c <= 0 || !inableMelt_first) return;
  if (auto* melt = componentOf<MeltCount>(meltCount)) melt->meltCountEnable = true;
  inableMelt_first = false;
}

// Rule 4: an elephant that has finished its exit is not shown again until the count moves on.
void hukkin::elephantRule(const Frame& f) {
  // One visit goes like this: at an elephant count the node is shown, and it stays when the count
  // moves on. Once its exit state has played to the end it is hidden and elephant_bool falls.
  if (!elephant) return;
  const bool elephantCount = contains(kElephantCounts, f.c);
  if (elephant_bool) {
    if (elephantCount) setActive(game_elephant, true);
    engine::AnimationController* ani = elephant_ani.get();
    // A normalized time of 1 is one full pass of the state, so the exit is seen to its end before
    // the node is hidden.
    if (isActive(game_elephant) && ani && ani->isInState("elephant_2_exit") && ani->normalizedTime() >= 1) {
      setActive(game_elephant, false);
      elephant_bool = false;
    }
  }
  // Only a count outside kElephantCounts arms the elephant again; without this flag it would
  // reappear on the very next frame if the count had not moved.
  if (!elephant_bool && !elephantCount) elephant_bool = true;
}

// Rule 5.
void hukkin::birdRule(const Frame& f) {
  // The bird's count is the sum of the two numbers and must be met exactly. The flag stays down
  // after the entry until birdAppearNumSet() raises it with a new count.
  if (!bird || f.c != birdAppearNum + birdAppearFirstNum || !bird_functionBool) return;
  setActive(game_bird, true);
  if (auto* ani = controllerOf(game_bird)) ani->play("bird_0_enter");
  bird_functionBool = false;
}

// Rule 6: the mouse climbs on only while the dog rests at its count.
void hukkin::mouseRule(const Frame& f) {
  if (!mouse) return;
  // Every other count re-arms the mouse, so it can climb on once for each stay at its count. At
  // the count itself the rule waits, frame after frame, until the dog is in a rest state.
  if (f.c != mouseAppearNum + mouseAppearFirstNum) {
    mouse_functionBool = true;
    return;
  }
  if (!dog::isIn(dog::kStay, f.state) || !mouse_functionBool) return;
  log("マウス登場_処理開始");
  // This clears a field of the motion component and leaves the component enabled, unlike
  // setMotionEnabled(false).
  if (auto* motion = componentOf<::hukkin_02>(hukkin_02)) motion->hukkinEnable = false;
  setActive(game_mouse, true);
  mouse_functionBool = false;
}

// Rule 7.
void hukkin::dwarfRule(const Frame& f) {
  if (!dwarf_ReadyToAppear) return;
  // The target is chosen once, on the first frame the dwarf is ready, and then kept. Ready at 40
  // it comes at 70; ready at 70 it would meet the film at 100, so it moves to 101.
  if (dwarf_setAppearNum) {
    dwarfAppearNum = f.c + 30;
    log("コピトが次に登場する回数_" + std::to_string(dwarfAppearNum));
    if (dwarfAppearNum == kFilmCount) dwarfAppearNum = kFilmCount + 1;
    dwarf_setAppearNum = false;
  }
  if (f.c != dwarfAppearNum) return;
  log("コビト再出現");
  setActive(game_dwarf, true);
  // With both flags turned back, the next time the dwarf is made ready a fresh target is chosen.
  dwarf_ReadyToAppear = false;
  dwarf_setAppearNum = true;
}

// Rules 9 to 14: the joint sit-ups with the girl, on the dog's controller (rule 8, the
// girl's arrival, comes just before).
void hukkin::girlRules(const Frame& f) {
  engine::AnimationController& dog = *animator;

  // A trigger can stay pending until a transition uses it, so the opposite one is withdrawn each
  // time. Otherwise a start set at one count could still fire at a later one.
  if (contains(kGirlStartCounts, f.c)) {
    dog.setTrigger("girl_hukkin_on");
    dog.resetTrigger("girl_hukkin_off_2");
  } else {
    dog.resetTrigger("girl_hukkin_on");
  }

  // Withdraws a pending clap at the end counts. sealRule() runs later in the same frame and may
  // set go_ha again at one of its bear counts.
  finishedClapping = contains(kGirlEndCounts, f.c);
  if (finishedClapping) dog.resetTrigger("go_ha");

  // At each joint rest the count decides: inside a window the pair goes round again, outside it
  // the off trigger goes up and the other two are withdrawn.
  if (dog::isIn(dog::kGirlStay, f.state)) {
    if (inGirlWindow(f.c)) {
      dog.setTrigger("girl_hukkin_loop");
    } else {
      dog.setTrigger("girl_hukkin_off_2");
      dog.resetTrigger("girl_hukkin_on");
      dog.resetTrigger("girl_hukkin_loop");
    }
  }

  // The continue trigger follows the button during a joint sit-up, so holding keeps the loop from
  // going on.
  if (dog::isIn(dog::kGirlSitupAny, f.state)) {
    if (f.held)
      dog.resetTrigger("girl_loop_continue");
    else
      dog.setTrigger("girl_loop_continue");
  }

  if (const dog::Look look = dog::lookIn(dog::kGirlRestart, f.state); look != dog::kNoLook) {
    // Holding runs the state backwards and letting go runs it forwards, both at a fifth of the
    // speed unit.
    dog.setFloat("speed", f.held ? kBackward : kForward);
    // Time below 0 means the state was run back past its beginning. The loop of the same look is
    // then played from its start, and the speed is set forward first because the parameter would
    // otherwise still be -0.2 after the jump.
    if (f.time < 0) {
      dog.setFloat("speed", kForward);
      dog.setTrigger("girl_hukkin_loop");
      dog.play(dog::kGirlSitupLoopOf[look], 0, 0);
    }
  }

  if (dog::isIn(dog::kOffRest, f.state)) dog.resetTrigger("girl_hukkin_off_2");
}

// Rule 15: the seal slides in at 20 only from the base-look rest; past 20 it simply appears.
void hukkin::sealRule(const Frame& f) {
  // At 20 the rule waits for the base-look rest and returns either way, so the fallback and the
  // go_ha triggers below are not reached at this count.
  if (f.c == 20 && bool_ashika) {
    if (f.state == dog::kPlainStayOf[dog::kBase] && !isActive(game_ashika)) {
      setActive(game_ashika_add1, true);
      setMotionEnabled(false);
      bool_ashika = false;
      setMeltCountEnabled(false);
      ashika_debag_void = true;
    }
    return;
  }
  // The fallback for a missed slide: if the count left 20 without that rest, or the session began
  // at 40, the seal is put in place once. A slide that did start has set ashika_debag_void and
  // keeps this branch shut.
  if (f.c >= 21 && !ashika_debag_void && ashika_debag) {
    // Placed before it is shown, so the seal's controller starts at its place and never swims.
    if (engine::Node* seal = game_ashika.get()) seal->setPosition(kSealPlace);
    setActive(game_ashika, true);
    if (auto* ani = ashika_anim.get()) ani->play("game_ashika 1");
    ashika_debag = false;
  }
  if (engine::AnimationController* dog = animator.get()) {
    if (contains(kBearCounts, f.c))
      dog->setTrigger("go_ha");
    else if (contains(kBearResetCounts, f.c))
      dog->resetTrigger("go_ha");
  }
}

// Rules 16 to 19.
void hukkin::bearRules(const Frame& f) {
  // The bear normally comes with the first kHa state; from 51 on it is shown once regardless, for
  // a session that never passed through that state.
  if (f.state == dog::kHa[0].name) setActive(game_bear, true);
  if (f.c >= 51 && bool_bear) {
    setActive(game_bear, true);
    bool_bear = false;
  }
  engine::AnimationController* dog = animator.get();
  if (dog && contains(kBearCounts, f.c)) dog->setTrigger("bear_on");
  // From the clap until the bear's end states sheep B's hitsuji_enable is off. Both switches must
  // stay paired, or the sheep would remain off after the bear has gone.
  if (dog::isIn(dog::kHa, f.state))
    if (hitsuji_addB_controller* sheep = sheepB()) sheep->hitsuji_enable = false;
  if (dog::isIn(dog::kBearEnd, f.state)) {
    // Comes after bear_on is set above, so in an end state at a bear count the trigger is still
    // withdrawn when the rule finishes.
    if (dog) dog->resetTrigger("bear_on");
    if (hitsuji_addB_controller* sheep = sheepB()) sheep->hitsuji_enable = true;
  }
}

// Rule 20: the sheep at 65 (sheep B alone once 65 was missed), the 100 film, the new dogs.
void hukkin::sheepAndFilm100Rule(const Frame& f) {
  // Reaching 65 marks the regular arrival, which closes the fallback below for good.
  if (f.c == 65) {
    setActive(game_hitsujiA, true);
    setActive(game_hitsujiB, true);
    hitsuji_debag_void = true;
    return;
  }
  if (f.c < 66) return;
  // A session that starts at 80 never sees 65, so sheep B alone is set down at its place in its
  // resting state, once.
  if (!hitsuji_debag_void && hitsuji_debag) {
    setActive(game_hitsujiB, true);
    if (engine::Node* sheep = game_hitsujiB.get()) sheep->setPosition(kSheepBPlace);
    if (auto* ani = hitsujiB_anim.get()) ani->play("game_hitsuji_stay", 0, 0);
    hitsuji_debag = false;
  }
  // bool_100 falls only when go_100() runs. invoke() is given the method's name as text, so a
  // renamed method must be changed here too.
  if (f.c == kFilmCount && bool_100) {
    setMotionEnabled(false);
    invoke("go_100", 0);
    setMeltCountEnabled(false);
  } else if (f.c >= kFilmCount + 1) {
    setActive(newdogs, true);
  }
}

// Rule 21.
void hukkin::dogVisionRule(const Frame& f) {
  if (!dog::isIn(dog::kHold3, f.state)) return;
  // Frame times add up only while the button is down in a hold-3 state, and letting go there
  // starts again from 0. The sum must pass 3 seconds, not just reach it.
  if (!f.held) {
    dogvisionCount = 0;
    return;
  }
  dogvisionCount += f.dt;
  if (dogvisionCount > kDogVisionHold) startDogVision(f);
}

// Runs the vision's opening on a small timetable: sound, fade and zoom start now, go_dogvision()
// shows the vision at 0.5 s as the zoom ends, the fade ends at 0.7 s, and resetPosition() begins
// the way back at 1 s. The dog must be in a hold-3 state, because its look is used as an index and
// kNoLook is not one.
void hukkin::startDogVision(const Frame& f) {
  setMotionEnabled(false);
  invoke("go_dogvision", 0.5f);
  setMeltCountEnabled(false);
  Sounds::PlayOneShot(SoundEvent::zoom, 1);
  if (engine::SpriteRenderer* dogSprite = sprite.get()) {
    // The tween ends later than this call, so it holds a reference that can turn empty, not the
    // raw pointer. Full white with alpha 1 undoes the fade, or the dog would stay invisible.
    engine::Ref<engine::SpriteRenderer> faded = dogSprite;
    engine::Tweens::of(world())
        .floatTo<&engine::SpriteRenderer::alpha, &engine::SpriteRenderer::setAlpha>(*dogSprite, 0, 0.7f)
        .onComplete([faded] {
          if (engine::SpriteRenderer* s = faded.get()) s->setColor({1, 1, 1, 1});
        });
  }
  if (engine::AnimationController* dog = animator.get())
    dog->play(dog::kGoToVisionOf[dog::lookIn(dog::kHold3, f.state)], 0, 0);
  // Sheep B is halted twice over: its animation by a speed of 0 and its movement by pausing the
  // tween sequence.
  if (isActive(game_hitsujiB))
    if (auto* ani = hitsujiB_anim.get()) ani->setFloat("speed", 0);
  if (hitsuji_addB_controller* sheep = sheepB()) sheep->mySequence.pause();
  // The zoom is guarded apart from the rest: while zoomBool_1 is down, the vision still opens but
  // the picture does not move.
  if (zoomBool_1) {
    if (auto* seal = componentOf<ashika_controller>(game_ashika)) seal->zoom_bool = true;
    zoomTo(kZoomPosition, kZoomScale, 0.5f, true);
    zoomBool_1 = false;
  }
  // Back to 0, so the next frame in the same hold does not start the vision a second time.
  dogvisionCount = 0;
  invoke("resetPosition", 1);
}

// Moves and scales the common root together, so the whole picture zooms as one. Without easeIn the
// tweens keep their default easing.
void hukkin::zoomTo(engine::Vec3 position, engine::Vec3 scale, float duration, bool easeIn) const {
  engine::Node* root = all.get();
  if (!root) return;
  engine::Tweens& tweens = engine::Tweens::of(world());
  engine::Tween move = tweens.moveTo(*root, position, duration);
  engine::Tween grow = tweens.scaleTo(*root, scale, duration);
  if (easeIn) {
    move.ease(engine::Ease::InQuad);
    grow.ease(engine::Ease::InQuad);
  }
}

// Rule 22: the monkeys, the turtle, the 200 film and the switch to automatic mode.
void hukkin::lateVisitorsRule(const Frame& f) {
  // At 145 the arrival waits for a plain rest, and the return keeps the later rules out until the
  // count moves on.
  if (f.c == 145 && bool_monkey) {
    if (dog::isIn(dog::kPlainStay, f.state)) {
      setMotionEnabled(false);
      setActive(money_add, true);
      bool_monkey = false;
      setMeltCountEnabled(false);
    }
    return;
  }
  if (f.c < 146) return;
  // Set on every frame from 146 on, so the monkeys are there even when the arrival at 145 was
  // missed.
  setActive(game_monkey, true);
  if (f.c >= 175 && bool_turtle) {
    setActive(game_turtle_add, true);
    bool_turtle = false;
  }
  // At exactly 200 the film is prepared once, as go_200() clears bool_200. From 201 on automatic
  // mode starts once, also for a session that begins there and never saw 200.
  if (f.c == 200 && bool_200)
    prepareAutomaticMode();
  else if (f.c >= 201 && !bool_automode)
    startAutomaticMode();
}

void hukkin::prepareAutomaticMode() {
  setActive(game_200_movie, true);
  go_200();
  setMotionEnabled(false);
  // The automatic order component sits on the same node as the motion component: one is switched
  // on as the other goes off.
  if (auto* order = componentOf<hukkin_OrderAdjust_inAutomaticMode>(hukkin_02)) order->setEnabled(true);
  setMeltCountEnabled(false);
  if (auto* buddha = controllerOf(hotoke)) buddha->setEnabled(false);
}

// Puts the dog and the visitors straight into their automatic states. It repeats the switches of
// prepareAutomaticMode(), because a session that starts past 200 comes here without it. Visitors
// behind a flag, such as the elephant, bird and mouse, join only if that flag is set.
void hukkin::startAutomaticMode() {
  if (auto* dog = animator.get()) dog->play(dog::kStayAuto);
  setMotionEnabled(false);
  if (auto* order = componentOf<hukkin_OrderAdjust_inAutomaticMode>(hukkin_02)) order->setEnabled(true);
  // The otter resumes in the part the session had reached: the pull state if it was being pulled,
  // the slap state otherwise.
  if (auto* ani = otter.get()) ani->play(GameSession::otterState() == OtterState::Pull ? "game_otter_06" : "game_otter_03_00");
  if (auto* ani = controllerOf(game_girl)) ani->play("game_girl_02_auto");
  if (auto* ani = ashika_anim.get()) ani->play("game_ashika 1");
  if (auto* ani = controllerOf(game_bear)) ani->play("game_bear_01_auto");
  if (isActive(game_turtle))
    if (auto* ani = controllerOf(game_turtle)) ani->play("turtle_auto_stay");
  // Only the first child gets autoMode, and the children are tested first because front() on an
  // empty list is undefined.
  if (engine::Node* monkeys = game_monkey.get(); monkeys && !monkeys->children().empty())
    if (auto* nose = monkeys->children().front()->getComponent<monkey_new_controller>()) nose->autoMode = true;
  if (auto* ani = hitsujiB_anim.get()) ani->play("game_hitsuji_stay_auto");
  if (elephant) {
    setActive(game_elephant, true);
    if (auto* ani = elephant_ani.get()) ani->play("elephant_0_enter_auto");
  }
  if (bird) {
    setActive(game_bird, true);
    // The bird's children are hidden before its entry is played.
    if (engine::Node* birdNode = game_bird.get())
      for (engine::Node* child : birdNode->children()) child->setActive(false);
    if (auto* visitor = componentOf<bird_controller>(game_bird)) visitor->bird_autoMode = true;
    if (auto* ani = controllerOf(game_bird)) ani->play("bird_0_enter");
  }
  if (mouse) {
    auto* visitor = componentOf<mouse_controller>(game_mouse);
    // Set before the node is shown, so the mouse is already in automatic mode when it becomes
    // active; hukkin_1 follows after.
    if (visitor) visitor->mouse_autoMode = true;
    setActive(game_mouse, true);
    if (visitor) visitor->hukkin_1 = true;
    if (auto* ani = controllerOf(game_mouse)) ani->play("game_mouse_1_loop");
  }
  // The dwarf joins only when the seal's dwarf_bool is set.
  if (auto* seal = componentOf<ashika_controller>(game_ashika); seal && seal->dwarf_bool) {
    setActive(game_dwarf, true);
    if (auto* dwarf = componentOf<dwarf_controller>(game_dwarf)) dwarf->dwarf_autoMode();
  }
  // Hides the whole melt node, where the other rules only disable its component.
  setActive(meltCount, false);
  bool_automode = true;
}

// Rules 23 to 28: the water break and the automatic elephant loop.
void hukkin::autoModeRules(const Frame& f) {
  // Called on every frame in either mode; the dog's automatic states and the water count decide
  // what applies.
  engine::AnimationController* dog = animator.get();
  engine::AnimationController* ele = elephant_ani.get();
  // The third count asks for the water break, and going back to 0 starts the next three.
  if (AutoWaterCount == 3) {
    if (dog) dog->setTrigger("hukkin_auto_water");
    AutoWaterCount = 0;
  }
  // Written every frame, so it falls by itself when the elephant leaves its automatic loop or is
  // hidden.
  if (dog) dog->setBool("elephant_auto", isActive(game_elephant) && ele && ele->isInState("elephant_1_loop_auto"));
  // After 3 seconds in the loop the dog is sent to the transition state once. Clearing
  // willExhaling stops a second jump, and the exit state at the end of this method arms it for the
  // next elephant.
  if (f.state == dog::kElephantLoopAuto && willExhaling) {
    elephantTimer_inAutoMode += f.dt;
    if (elephantTimer_inAutoMode >= kAutoElephantLoopTime) {
      if (dog) dog->play(dog::kElephantTransitionAuto, 0, 0);
      willExhaling = false;
      elephantTimer_inAutoMode = 0;
    }
  }
  if (f.state == dog::kElephantStrongLoopAuto && ele) ele->play("elephant_1_sucking");
  if (f.state == dog::kElephantExhalingAuto) {
    // The flag lets the empty state be played once for each stay in the exhaling state; playing it
    // every frame could keep restarting it. Any other state raises it again.
    if (elephant_1_empty_bool) {
      if (ele) ele->play("elephant_1_empty");
      elephant_1_empty_bool = false;
    }
  } else {
    elephant_1_empty_bool = true;
  }
  if (f.state == dog::kElephantExitAuto) willExhaling = true;
}

// Rule 29: the dog vision shows the look the dog last rested in.
void hukkin::dogVisionLookRule(const Frame& f) {
  // Outside a plain rest nothing is written, so the vision entered from a long hold still has the
  // look of the rest before it. At a rest exactly one of the three flags is true.
  const dog::Look look = dog::lookIn(dog::kPlainStay, f.state);
  if (look == dog::kNoLook) return;
  if (dogVision_controller* vision = dogVision()) {
    vision->dogvision_ke0 = look == dog::kBase;
    vision->dogvision_ke1 = look == dog::kKe1;
    vision->dogvision_ke2 = look == dog::kKe2;
  }
}

// Rule 30.
void hukkin::writeCount(std::int64_t c) {
  // Compared before storing, so the trace gets an event for a changed count and not one for every
  // frame.
  if (GameSession::currentScore() != c) world().trace().event("count").num("value", c);
  GameSession::currentScore(c);
}

void hukkin::mouseAppearNumSet() {
  const std::int64_t count = GameSession::currentScore();
  const int r = world().random().range(10, 31);  // 10 to 30
  // The mouse comes at the sum of both numbers, so the film test adds both. With
  // mouseAppearFirstNum 5, count 50 and r 12 give 62 and the mouse comes at 67; count 80 and r 15
  // would give 100, so 101 is stored and it comes at 106.
  mouseAppearNum = (count + r + mouseAppearFirstNum == kFilmCount) ? kFilmCount + 1 : count + r;
  log("Count of that Mouse will appear next time  = " + std::to_string(mouseAppearNum + mouseAppearFirstNum));
}

void hukkin::birdAppearNumSet() {
  const std::int64_t count = GameSession::currentScore();
  // The first number is taken off here because birdRule() adds it back: at 50 the bird is due at
  // 70, whatever that number is.
  birdAppearNum = count + 20 - birdAppearFirstNum;
  bird_functionBool = true;
  // Must follow the subtraction above, which would cancel it out. At count 80 with a first number
  // of 5, birdAppearNum is 95 and the first number becomes 6, so the bird comes at 101 and not
  // during the film.
  if (count + 20 == kFilmCount) birdAppearFirstNum += 1;
  log("Count of that Bird will appear next time = " + std::to_string(birdAppearNum + birdAppearFirstNum));
}

void hukkin::go_100() {
  setActive(game_100_movie, true);
  bool_100 = false;
}

void hukkin::go_200() {
  // A speed_0 of 0 freezes the new dogs' rhythm; VisitorCues reads the same value and stops
  // waiting for them.
  if (auto* ani = controllerOf(newdogs)) ani->setFloat("speed_0", 0);
  bool_200 = false;
}

void hukkin::go_dogvision() { setActive(dogVision_all, true); }

void hukkin::resetPosition() {
  // Takes the picture back to its origin and normal size over one second, once, until zoomBool_2
  // is raised again.
  if (!zoomBool_2) return;
  zoomTo({0, 0, 0}, {1, 1, 1}, 1, false);
  zoomBool_2 = false;
}

void hukkin::play_afterexhaling_autoMode() {
  if (auto* ani = elephant_ani.get()) ani->play("elephant_1_AfterExhaling_auto");
}
