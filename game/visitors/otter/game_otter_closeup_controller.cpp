/*
 * Counts presses as slaps while the close-up alternates between its left and right states, and
 * ends it once slapCount reaches maxSlapCount. update() picks the side from the animator's current
 * state, slap() plays the next state and counts it, and finish() hands over the stage and hides
 * the parent node. start() silences one otter sound by deactivating its node until finish()
 * reactivates it.
 */
#include "game/visitors/otter/game_otter_closeup_controller.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/records/GameUIStateShared.h"
#include "game/visitors/AutomaticModeStage.h"
#include "game/visitors/VisitorLinks.h"

using namespace visitor_links;

namespace {
// Also marks that the speed has not been raised yet: update() compares the animator's value with
// this constant exactly.
constexpr float kFirstSpeed = 0.2f;
constexpr float kSlappingSpeed = 0.3f;
}  // namespace

void game_otter_closeup_controller::start() {
  animator = node().getComponent<engine::AnimationController>();
  if (engine::AnimationController* a = animator.get()) a->setFloat("speed", kFirstSpeed);
  // The otter's own slap pops would double the close-up's.
  if (Sounds::instance) Sounds::Get(SoundEvent::otter_puri_6).node().setActive(false);
}

void game_otter_closeup_controller::onEnable() {
  if (GameUIStateShared::instance) GameUIStateShared::instance->isVideoPlaying = false;
}

void game_otter_closeup_controller::update() {
  // Tested before the press is read, so with a maximum of 10 the tenth press still plays its slap
  // and the next update finishes.
  if (slapCount >= maxSlapCount) finish();
  engine::AnimationController* a = animator.get();
  if (!a) return;
  const bool down = InputManager::GetInputDown();
  if (a->isInState("game_otter_closeup_stay_L") || a->isInState("game_otter_closeup_slap_R")) {
    // The first slap quickens the close-up.
    if (a->getFloat("speed") == kFirstSpeed) a->setFloat("speed", kSlappingSpeed);
    if (engine::AnimationController* o = otter.get(); o && !o->isInState("game_otter_03_00")) o->play("game_otter_03_00");
    if (down) slap("game_otter_closeup_slap_L");
  } else if ((a->isInState("game_otter_closeup_stay_R") || a->isInState("game_otter_closeup_slap_L")) && down) {
    slap("game_otter_closeup_slap_R");
  }
}

void game_otter_closeup_controller::slap(std::string_view closeupState) {
  if (engine::AnimationController* a = animator.get()) a->play(closeupState);
  ++slapCount;
}

void game_otter_closeup_controller::finish() {
  if (Sounds::instance) {
    // Must precede the one-shot, because start() switched this node off.
    Sounds::Get(SoundEvent::otter_puri_6).node().setActive(true);
    Sounds::PlayOneShot(SoundEvent::otter_puri_6);
  }
  automatic_mode::enterStage(*this, controllerOf(igaguri), [this] { play(hitsuji_ani, "game_hitsuji_stay_auto"); });
  if (engine::Node* parent = node().parent()) parent->setActive(false);
}

void game_otter_closeup_controller::slapSound() { Sounds::PlayOneShot(SoundEvent::otter_puri_closeup); }

void game_otter_closeup_controller::rootAppearSound() { Sounds::PlayOneShot(SoundEvent::otter_in_0); }

void game_otter_closeup_controller::OtterRunningSound() {
  Sounds::PlayOneShot(SoundEvent::otter_in_ashioto_1);
  if (!Sounds::instance) return;
  // The footsteps come in from the right.
  engine::Node& source = Sounds::Get(SoundEvent::otter_in_ashioto_1).node();
  // Read before the source is moved, as it is where the tween ends: from home.x + 5 back to
  // home.x.
  const engine::Vec3 home = source.position();
  source.setPosition({home.x + 5, home.y, home.z});
  engine::Tweens::of(world()).moveTo(source, home, 0.5f);
}
