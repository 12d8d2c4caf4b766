/*
 * Works from the name of the dog's current animation state, read once per frame: a rest arms
 * hukkin_stay, a fade state spends it on one step of transparency, and the second step queues
 * finish. The sprite's own alpha records which step comes next, so there is no separate counter.
 * Both droppings fade together, while followTheButton drives this one's clip.
 */
#include "game/visitors/bird_poop2_controller.h"

#include "engine/core/World.h"
#include "game/audio/Sounds.h"
#include "game/play/hukkin.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/BirdStates.h"
#include "game/visitors/StickingDropping.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/VisitorStates.h"
#include "game/visitors/hitsuji_addB_controller.h"

namespace {
using visitor_states::isIn;
namespace group = bird_states;
constexpr float kFinishDelay = 0.25f;
constexpr float kHalf = 0.5f;
}  // namespace

void bird_poop2_controller::awake() {
  animator = node().getComponent<engine::AnimationController>();
  sprite_poop2 = node().getComponent<engine::SpriteRenderer>();
  sprite_poop_hitsuji_2 = componentOf<engine::SpriteRenderer>(poop_hitsuji_2);
}

void bird_poop2_controller::onEnable() {
  Sounds::PlayOneShot(SoundEvent::bird_poop_dog_fukkin, 1);
  hukkin_stay = false;
  // hitsuji_hukkin_started is read once, at this moment; if it turns true later, the sheep's
  // dropping is not shown by this enabling.
  if (poo_bool)
    if (auto* sheep = componentOf<hitsuji_addB_controller>(hitsuji_B); sheep && sheep->hitsuji_hukkin_started)
      visitor_links::setActive(poop_hitsuji_2, true);
}

void bird_poop2_controller::update() {
  const std::string_view dogState = visitor_states::stateOf(igaguri_anim.get());
  // A fade state lasts many frames; asking for a rest in between makes one sit-up cost one step
  // instead of both.
  if (isIn(group::kRest, dogState)) hukkin_stay = true;
  if (isIn(group::kGirlRest, dogState)) {
    finish();
    return;
  }
  if (hukkin_stay && isIn(group::kFade, dogState)) {
    // The picture's alpha is only ever what these steps set, so the tests are exact.
    const float alpha = sprite_poop2 ? sprite_poop2->alpha() : 1.0f;
    if (alpha == 1.0f) {
      Sounds::PlayOneShot(SoundEvent::bird_poop_dog_fukkin, 0.6f);
      setAlpha(kHalf);
      hukkin_stay = false;
    } else if (alpha == kHalf) {
      Sounds::PlayOneShot(SoundEvent::bird_poop_dog_fukkin, 0.3f);
      setAlpha(0);
      // hukkin_stay stays set here, yet finish is not queued again, because the alpha is now 0 and
      // matches neither test.
      invoke("finish", kFinishDelay);
    }
  }
  // The rest and fade checks above still run in a pause; what is skipped is the clip and its
  // automatic end.
  if (isIn(group::kPause, dogState)) return;
  engine::AnimationController* own = animator.get();
  if (!own) return;
  const auto* motion = componentOf<hukkin_02>(igaguri);
  sticking_dropping::followTheButton(*own, sticking_dropping::kOnDog, dogState, motion && motion->omomi_state);
  // Unlike finish, this end leaves the bird's node active and schedules no visit.
  if (own->isInState("birdpoop2_2-2_auto")) {
    Sounds::PlayOneShot(SoundEvent::bird_poop_dog_fukkin, 1);
    node().setActive(false);
    if (engine::Node* bird = node().parent())
      if (auto* birdAnim = bird->getComponent<engine::AnimationController>()) birdAnim->play("bird_0_enter");
  }
}

void bird_poop2_controller::finish() {
  // onEnable does not restore the alpha, so it has to happen here: a dropping left at 0 would
  // match neither fade step on its next visit.
  if (sprite_poop2) sprite_poop2->setColor({1, 1, 1, 1});
  if (sprite_poop_hitsuji_2) sprite_poop_hitsuji_2->setColor({1, 1, 1, 1});
  if (auto* schedule = componentOf<hukkin>(igaguri)) schedule->birdAppearNumSet();
  visitor_links::setActive(poop_hitsuji_2, false);
  if (engine::Node* bird = node().parent()) bird->setActive(false);
  node().setActive(false);
}

void bird_poop2_controller::setAlpha(float alpha) const {
  if (sprite_poop2) sprite_poop2->setColor({1, 1, 1, alpha});
  if (sprite_poop_hitsuji_2) sprite_poop_hitsuji_2->setColor({1, 1, 1, alpha});
}
