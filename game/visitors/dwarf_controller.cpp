/*
 * Fades a sprite in, counts its stay, fades it out and hides the node, while answering the dog's
 * animation state with clips of its own. update first settles whether the dwarf is held idle, then
 * the stay, then the loop sounds, and last runs playRules, which follows the button, or
 * automaticRules, which does not. entering, leaving and FadeOneTime keep the fades in order, and
 * loopDone marks a sit-up as closed until the dog rests again.
 */
#include "game/visitors/dwarf_controller.h"

#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/play/hukkin.h"
#include "game/visitors/DwarfStates.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/VisitorStates.h"

namespace {

using visitor_links::isActive;
using visitor_states::isIn;
namespace group = dwarf_states;

constexpr float kFade = 10;  // seconds, in and out, and the mix with them
constexpr float kStay = 10;  // seconds after the fade-in
constexpr float kSpeed = 0.25f;
constexpr float kAdd2Speed = 0.325f;
constexpr float kAdd3Speed = 0.45f;
constexpr float kStart = 0.01f;  // of "dwarf_1_transition": below it the bow is undone
constexpr float kEnd = 0.99f;
constexpr float kCloseAt = 0.7f;  // of the dog's lowering

constexpr SoundEvent kLoops[] = {SoundEvent::dwarf_laugh_loop_1, SoundEvent::dwarf_laugh_loop_2,
                                 SoundEvent::dwarf_koshi_loop};
constexpr SoundEvent kSteps[] = {SoundEvent::dwarf_step_0, SoundEvent::dwarf_step_1, SoundEvent::dwarf_step_2,
                                 SoundEvent::dwarf_step_3};

void stopLoops() {
  for (SoundEvent loop : kLoops) Sounds::Stop(loop);
}

engine::Tween fadeTo(engine::World& world, engine::SpriteRenderer& sprite, float alpha) {
  return engine::Tweens::of(world)
      .floatTo<&engine::SpriteRenderer::alpha, &engine::SpriteRenderer::setAlpha>(sprite, alpha, kFade)
      .ease(engine::Ease::Linear);
}

}  // namespace

void dwarf_controller::dwarf_autoMode() {
  mix(audio_all_max, 0);
  timerStop = false;
  autoMode = true;
  loopDone = false;
  // The tweens are killed before the alpha is set; a fade still running would otherwise overwrite
  // the 1.
  engine::Tweens::of(world()).killAll(false);
  setAlpha(1);
  visitor_links::play(animator, "dwarf_0_loop");
  sound_mute = false;
}

void dwarf_controller::dwaft_soundKill() {
  // Stopping the loops is not enough, since loopSounds would start them at the next entry into
  // "dwarf_2_loop". The flag blocks that until dwarf_autoMode clears it; onEnable leaves it as it
  // is, and the one-shot closing step ignores it.
  sound_mute = true;
  stopLoops();
  for (SoundEvent step : kSteps) Sounds::Stop(step);
  engine::PlatformLog::info("小人ミュート");
}

void dwarf_controller::onEnable() {
  // The same node serves every appearance, so what the last visit left behind is put back here. If
  // FadeOneTime stayed false, no second fade-out would start.
  timerStop = false;
  dwarf_enable = true;
  countTime = 0;
  loopDone = false;
  entering = true;
  leaving = false;
  FadeOneTime = true;
  animator = node().getComponent<engine::AnimationController>();
  hukkin_anim = visitor_links::controllerOf(igaguri);
  mySprite = node().getComponent<engine::SpriteRenderer>();
  if (engine::SpriteRenderer* sprite = mySprite.get()) {
    setAlpha(0);
    // The fade lasts 10 s and the dwarf may be gone by its end, so the callback keeps a Ref and
    // tests it instead of capturing this.
    engine::Ref<dwarf_controller> self(this);
    fadeTo(world(), *sprite, 1).onComplete([self] {
      if (dwarf_controller* dwarf = self.get()) dwarf->entering = false;
    });
  }
  mix(audio_all_max, kFade);
}

void dwarf_controller::onDisable() {
  engine::PlatformLog::info("コビト消える");
  mix(audio_all_min, kFade);
  if (auto* schedule = componentOf<hukkin>(igaguri)) schedule->dwarf_ReadyToAppear = true;
  stopLoops();
}

void dwarf_controller::update() {
  const engine::AnimationController* dog = hukkin_anim.get();
  const std::string_view dogState = visitor_states::stateOf(dog);
  const float dogTime = visitor_states::timeOf(dog);

  if (!autoMode) {
    // While one of these is shown the idle clip is requested each frame and update ends early, so
    // countTime stands still; a fade already running is not touched.
    if (isActive(movie_100) || isActive(monkey) || isActive(dogvision)) {
      visitor_links::play(animator, "dwarf_0_loop");
      setSpeed(kSpeed);
      timerStop = true;
      return;
    }
    timerStop = false;
  } else if (timerStop) {
    // dwarf_autoMode clears timerStop, so this return is taken only if it is set again afterwards.
    return;
  }
  // The stay starts counting once the fade-in has completed: 10 + 10 + 10 gives a visit of about
  // 30 s, longer if the dwarf is held idle during the stay.
  if (!entering && !autoMode) {
    countTime += world().time().deltaTime;
    if (countTime > kStay) leaving = true;
  }
  // leaving stays true to the end of the visit, so without FadeOneTime a new fade would begin
  // every frame.
  if (leaving && FadeOneTime) {
    mix(audio_all_end, kFade);
    if (engine::SpriteRenderer* sprite = mySprite.get()) {
      engine::Ref<engine::Node> self(&node());
      fadeTo(world(), *sprite, 0).onComplete([self] {
        if (engine::Node* n = self.get()) n->setActive(false);
      });
    }
    FadeOneTime = false;
  }
  loopSounds();
  if (autoMode)
    automaticRules(dogState, dogTime);
  else
    playRules(dogState, dogTime);
}

// The flag is armed while any other clip plays, so the loops start once per entry with a fresh
// draw of the laugh. Muting leaves it armed, so unmuting during the loop clip starts them then.
void dwarf_controller::loopSounds() {
  const engine::AnimationController* own = animator.get();
  if (!own || !own->isInState("dwarf_2_loop")) {
    stopLoops();
    dwarf_2_loop_bool = true;
  } else if (!sound_mute && dwarf_2_loop_bool) {
    Sounds::Play(world().random().range(0, 2) == 0 ? SoundEvent::dwarf_laugh_loop_1 : SoundEvent::dwarf_laugh_loop_2);
    Sounds::Play(SoundEvent::dwarf_koshi_loop);
    dwarf_2_loop_bool = false;
  }
}

void dwarf_controller::automaticRules(std::string_view dogState, float dogTime) {
  engine::AnimationController* own = animator.get();
  if (!own) return;
  // The flag holds from the bow to the closing step. Without it the bow would start over if the
  // dwarf reached its loop while the dog was still rising.
  if (dogState == group::kRiseAuto && !own->isInState("dwarf_1_transition") && !enteredTransitin_autoMode) {
    own->play("dwarf_1_transition", 0, kStart);
    enteredTransitin_autoMode = true;
  }
  if (own->isInState("dwarf_1_transition") && own->normalizedTime() > kEnd) own->play("dwarf_2_loop", 0, kStart);
  if (own->isInState("dwarf_2_loop") && dogState == group::kLoweringAuto && dogTime > kCloseAt) {
    own->play("dwarf_3_transition");
    Sounds::PlayOneShot(SoundEvent::dwarf_fs_walk, 1);
    enteredTransitin_autoMode = false;
  }
}

void dwarf_controller::playRules(std::string_view dogState, float dogTime) {
  engine::AnimationController* own = animator.get();
  if (!own) return;
  if (isIn(group::kFirstHalf, dogState) && !loopDone && dogTime > kStart) {
    if (InputManager::GetInputPressed()) {
      // Starts at 0.01 because any earlier time counts as an undone bow and would send the dwarf
      // straight back to idle below.
      if (!own->isInState("dwarf_1_transition")) own->play("dwarf_1_transition", 0, kStart);
      setSpeed(kSpeed);
    } else {
      setSpeed(-kSpeed);
    }
  }
  if (own->isInState("dwarf_1_transition") && own->normalizedTime() < kStart) {
    own->play("dwarf_0_loop");
    setSpeed(kSpeed);
  }
  if (!loopDone && own->isInState("dwarf_1_transition") && own->normalizedTime() > kEnd) own->play("dwarf_2_loop");
  if (isIn(group::kClosing, dogState) && !loopDone && dogTime > kCloseAt) close();
  if (isIn(group::kElephantEntry, dogState) && !loopDone) close();
  // Until the dog rests, loopDone blocks the bow and a second closing step, however many frames
  // the closing state lasts.
  if (isIn(group::kRest, dogState)) loopDone = false;
  // Comes last so that these rates win over the 0.25 set above: 0.325 in a kAdd2 state, 0.45 in a
  // kAdd3 state.
  if (isIn(group::kAdd2, dogState))
    setSpeed(kAdd2Speed);
  else if (isIn(group::kAdd3, dogState))
    setSpeed(kAdd3Speed);
}

// The dwarf ends its copy of the sit-up with a step back to its idle stance.
void dwarf_controller::close() {
  // own is not tested because playRules, the caller, has already returned if there is no
  // controller.
  engine::AnimationController* own = animator.get();
  // If the step is already playing, neither the clip nor its sound is started again.
  if (own->isInState("dwarf_3_transition")) {
    setSpeed(kSpeed);
    return;
  }
  own->play("dwarf_3_transition");
  Sounds::PlayOneShot(SoundEvent::dwarf_fs_walk, 1);
  loopDone = true;
}

void dwarf_controller::mix(engine::AudioMixerSnapshot* snapshot, float seconds) const {
  if (snapshot) snapshot->transitionTo(seconds);
}

void dwarf_controller::setSpeed(float speed) const {
  if (engine::AnimationController* own = animator.get()) own->setFloat("speed", speed);
}

void dwarf_controller::setAlpha(float alpha) const {
  if (engine::SpriteRenderer* sprite = mySprite.get()) sprite->setAlpha(alpha);
}
