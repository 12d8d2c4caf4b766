/*
 * Runs the sit-up as rules keyed on the animator's current state: rest arms the start, and in the
 * two moving states the button picks the sign of the playback speed.
 */
#include "game/visitors/hitsuji_controller.h"

#include "engine/core/Node.h"
#include "game/play/InputManager.h"

namespace {
constexpr float kRiseSpeed = 0.2f;
}  // namespace

void hitsuji_controller::awake() { animator = node().getComponent<engine::AnimationController>(); }

void hitsuji_controller::update() {
  engine::AnimationController* sheep = animator.get();
  if (!sheep) return;
  const bool held = InputManager::GetInputPressed();
  if (InputManager::GetInputUp()) sheep->setTrigger("hukkin_off");
  if (sheep->isInState("game_hitsuji_stay") || sheep->isInState("game_hitsuji_stay_2")) {
    sheep->resetTrigger("hukkin_off");
    sheep->setFloat("speed", kRiseSpeed);
    sheep->resetTrigger("go_add2");
    if (InputManager::GetInputDown()) sheep->setTrigger("hukkin_trigger");
  }
  if (sheep->isInState("game_hitsuji_2-1")) {
    sheep->setFloat("speed", held ? kRiseSpeed : -kRiseSpeed);
    const float t = sheep->normalizedTime();
    // Letting go early plays the rise backwards, so a time below zero means she is down again.
    if (t < 0) sheep->setTrigger("back_stay");
    if (t > 0.4f) sheep->setTrigger("go_hukkin2-2");
  }
  if (sheep->isInState("game_hitsuji_off_2")) {
    sheep->setFloat("speed", held ? -kRiseSpeed : kRiseSpeed);
    // Below 0.1 a held button stops the clip, so the negative speed does not keep running it back
    // past its beginning.
    if (sheep->normalizedTime() < 0.1f && held) sheep->setFloat("speed", 0);
  }
}
