#include "game/visitors/newdogs_controller.h"

#include <string_view>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/play/DogStates.h"
#include "game/play/PlayAchievements.h"
#include "game/play/hukkin_02.h"
#include "game/records/GameSession.h"
#include "game/records/Progress.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/hitsuji_addB_controller.h"
#include "game/visitors/newdogs/SpriteTint.h"
#include "game/visitors/newdogs/goko.h"
#include "game/visitors/turtle/turtle_controller.h"

using namespace visitor_links;

namespace {

// The new dogs' sound comes in from the right and settles where it rests.
constexpr engine::Vec3 kSoundEntry{15, 0, 0};
constexpr float kSoundTravel = 1.6f;
constexpr float kPuppySpeed = 0.2f;
// A synchronized top must be let go of within this time.
constexpr float kSyncWindow = 0.3f;
constexpr float kDestroyFlowersDelay = 4;
constexpr float kChangeLookDelay = 10;
constexpr float kLastBuddhaDelay = 4;
constexpr float kChangeLookRetry = 0;  // the next frame: the dog may rest for a moment only

// The bark after a top that met the new dogs' rhythm, in the top's look.
constexpr dog::PerLook kGoBarkOf{
    {"hukkin_off_2_go_bark", "game_dog_ke1_hukkin_off_2_go_bark", "game_dog_ke2_hukkin_off_2_go_bark"}};

}  // namespace

void newdogs_controller::awake() {
  animator = node().getComponent<engine::AnimationController>();
  hotoke_in_dog = false;
  InitializeFlowers();
  if (GameSession::hotokeFound()) hotoke_in_dog = true;
  if (GameSession::NumFlowers() == 3) appearBuddha();
  // Last: without a sound registry (a test's world) the lookup throws, and the flowers and
  // the buddha above must not depend on it.
  soundObj = &Sounds::Get(SoundEvent::newdogs).node();
  se_finalPos = soundObj->position();
}

void newdogs_controller::InitializeFlowers() {
  const std::int32_t flowers = GameSession::NumFlowers();
  const engine::Ref<engine::Node>* nodes[] = {&flower_01, &flower_02, &flower_03};
  constexpr std::string_view kBloomed[] = {"game_flower_1_bloomed", "game_flower_2_bloomed", "game_flower_3_bloomed"};
  if (flowers < 1 || flowers > 3) return;
  for (int i = 0; i < flowers; ++i) {
    setActive(*nodes[i], true);
    play(controllerOf(*nodes[i]), kBloomed[i]);
  }
  newdogs_count = flowers;
}

void newdogs_controller::holdTheOthers(bool held) {
  setEnabledOn<hukkin_02>(hukkincontroll, !held);
  setEnabledOn<hitsuji_addB_controller>(sheep, !held);
  setEnabledOn<turtle_controller>(turtle, !held);
}

void newdogs_controller::appearBuddha() {
  const std::int64_t count = GameSession::currentScore();
  if (count > 200) return;
  holdTheOthers(true);
  if (auto* sheepAnim = controllerOf(sheep)) sheepAnim->setTrigger("hukkin_off");
  if (GameSession::TotalBuddhaAppearances() == 2) invoke("hotoke_stop", kLastBuddhaDelay);
  if (auto* dogs = animator.get(); !dogs || !dogs->isInState("game_newdogs_01")) return;
  setActive(flower_03, true);
  GameSession::NumFlowers(3);
  if ((GameSession::TotalFlowerCount() > 8 || GameSession::NumFlowers() + 3 * GameSession::TotalBuddhaAppearances() > 8) &&
      count < 130)
    PlayAchievements::unlock("hot_seeds");
  invoke("destroyFlowers", kDestroyFlowersDelay);
  if (auto* buddha = hotoke.get()) buddha->setTrigger("hotoke_on");
  invoke("go_ke", kChangeLookDelay);
  newdogs_count = 0;
}

void newdogs_controller::destroyFlowers() {
  if (GameSession::currentScore() >= 200) return;
  for (const auto* flower : {&flower_01, &flower_02, &flower_03}) setActive(*flower, false);
}

void newdogs_controller::go_ke() {
  engine::AnimationController* dogAnim = hukkin.get();
  if (!dogAnim) return;
  if (dogAnim->isInState("stay") || dogAnim->isInState("game_dog_ke1_stay")) {
    if (auto* look = hukkin_ke.get()) look->setTrigger("go_ke");
  } else if (dogAnim->isInState("game_dog_ke2_stay")) {
    dogAnim->play("game_dog_ke2-0_rev");
  } else {
    // A dog held anywhere but at rest (a rise the buddha's call froze, as when a session is
    // resumed with three flowers while the button is held) would stay frozen for good: it gets
    // the button back, and the look changes once it rests.
    holdTheOthers(false);
    invoke("go_ke", kChangeLookRetry);
    return;
  }
  GameSession::TotalBuddhaAppearances(GameSession::TotalBuddhaAppearances() + 1);
  GameSession::NumFlowers(0);
  holdTheOthers(false);
}

void newdogs_controller::hotoke_stop() {
  if (auto* buddha = hotoke.get()) buddha->setTrigger("hotoke_on_last");
  active = false;
  if (!Progress::hotokeFound()) Progress::hotokeFound(true);
  hotoke_in_dog = true;
}

void newdogs_controller::update() {
  engine::AnimationController* dogs = animator.get();
  engine::AnimationController* dogAnim = hukkin.get();
  if (!dogs || !dogAnim) return;
  const bool pressed = InputManager::GetInputPressed();
  const bool down = InputManager::GetInputDown();
  const bool released = InputManager::GetInputUp();
  soundRules();
  puppyRules(down, pressed, released);
  const std::int64_t count = GameSession::currentScore();
  Boy_is_tired = (count >= 46 && count <= 49) || (count >= 126 && count <= 129) || (count >= 166 && count <= 169);
  const std::string_view dogState = dogAnim->currentStateName();
  const bool inStep = newDogsInStep() && dogInStep(dogState, dogAnim->normalizedTime());
  if (inStep && !hotoke_in_dog) {
    if (Boy_is_tired) return;
    beSynchronized = true;
  }
  if (beSynchronized && dog::isIn(dog::kTop, dogState)) {
    SyncTime += world().time().deltaTime;
    if (SyncTime > kSyncWindow) {
      SyncTime = 0;
      beSynchronized = false;
    } else if (released) {
      beginToBark = true;
    }
  }
  if (beginToBark) {
    if (GameSession::NumFlowers() == 2 && count == 145) return;
    newdogs_count += 1;
    GameSession::TotalFlowerCount(GameSession::TotalFlowerCount() + 1);
    if (const dog::Look look = dog::lookIn(dog::kTop, dogState); look != dog::kNoLook)
      dogAnim->play(kGoBarkOf[look], 0, 0);
    beginToBark = false;
  }
  if (dog::isIn(dog::kPlainStay, dogState)) {
    SyncTime = 0;
    beSynchronized = false;
    beginToBark = false;
  }
  flowerRules();
  gokoRules(dogState, inStep, released);
}

// Rules 1 and 2: the new dogs are heard arriving from the right at the start of each rise.
void newdogs_controller::soundRules() {
  engine::AnimationController* dogs = animator.get();
  if (dogs->isInState("game_newdogs_02-1") && se_ReadlyOneShot) {
    if (engine::Node* source = soundObj.get()) {
      source->setPosition(se_finalPos + kSoundEntry);
      Sounds::PlayOneShot(SoundEvent::newdogs, 1);
      engine::Tweens::of(world()).moveTo(*source, se_finalPos, kSoundTravel).ease(engine::Ease::Linear);
    }
    se_ReadlyOneShot = false;
  }
  if (dogs->isInState("game_newdogs_01")) se_ReadlyOneShot = true;
}

// Rules 3 to 5: the second layer (the puppy) follows the button as the dog does.
void newdogs_controller::puppyRules(bool down, bool pressed, bool released) {
  engine::AnimationController* puppy = animator_honban.get();
  if (!puppy) return;
  if (puppy->isInState("stay_honban")) {
    puppy->resetTrigger("hukkin_off");
    puppy->setFloat("speed", kPuppySpeed);
    if (down) puppy->setTrigger("hukkin_trigger");
  }
  if (puppy->isInState("hukkin_honban_2-1")) {
    puppy->setFloat("speed", pressed ? kPuppySpeed : -kPuppySpeed);
    const float t = puppy->normalizedTime();
    if (t < 0) puppy->setTrigger("back_stay");
    if (t > 0.4f) puppy->setTrigger("go_hukkin2-2");
  }
  if (released) puppy->setTrigger("hukkin_off");
}

bool newdogs_controller::newDogsInStep() const {
  const engine::AnimationController* dogs = animator.get();
  const float t = dogs->normalizedTime();
  return (dogs->isInState("game_newdogs_02-3") && t < 0.35f) || (dogs->isInState("game_newdogs_02-2") && t > 0.75f);
}

bool newdogs_controller::dogInStep(std::string_view dogState, float dogTime) const {
  return ((dog::isIn(dog::kTop, dogState) || dogState == "hukkin_honban_2-2_auto") && dogTime < 0.25f) ||
         ((dog::isIn(dog::kRise, dogState) || dogState == "hukkin_honban_2-1_auto") && dogTime > 0.75f);
}

// Rule 13: a flower shows when the new dogs are back at rest after the release that earned it.
void newdogs_controller::flowerRules() {
  if (!active) return;
  const bool resting = animator.get()->isInState("game_newdogs_01");
  if (newdogs_count == 1 && resting) {
    setActive(flower_01, true);
    GameSession::NumFlowers(1);
  }
  if (newdogs_count == 2 && resting) {
    setActive(flower_02, true);
    GameSession::NumFlowers(2);
  }
  if (newdogs_count == 3) appearBuddha();
}

// Rule 14: with the buddha found, a synchronized release calls up the halo once per rest.
void newdogs_controller::gokoRules(std::string_view dogState, bool inStep, bool released) {
  if (!GameSession::hotokeFound()) return;
  if (isAnyOf(dogState, {"stay", "game_girl_hukkin_stay", "stay_auto 0"})) gokoBool = true;
  auto* halo = componentOf<::goko>(goko);
  if (!halo || !inStep || !released || !gokoBool || !sprite_tint::is(halo->sprite, sprite_tint::kHidden)) return;
  sprite_tint::set(halo->sprite, sprite_tint::kShown);
  play(halo->anim, "goko_appear");
  gokoBool = false;
}
