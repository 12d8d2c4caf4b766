/*
 * Runs one clip forwards or backwards through the sign of its "speed" parameter, following the
 * button, and uses the clip's normalized time to decide when to bleat, freeze or go back to the
 * stay state. Two latches allow one sound each way per rise and are re-armed when the time is
 * exactly 0.
 */
#include "game/visitors/dogvision/dogVision_sheep_controller.h"

#include "engine/core/Node.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"

namespace {
constexpr float kForward = 0.2f;
}  // namespace

void dogVision_sheep_controller::awake() { animator = node().getComponent<engine::AnimationController>(); }

void dogVision_sheep_controller::update() {
  engine::AnimationController* sheep = animator.get();
  if (!sheep) return;
  const bool released = InputManager::GetInputUp();
  if (sheep->isInState("dogVision_sheep_in_stay")) {
    sheep->setFloat("speed", kForward);
    if (InputManager::GetInputDown()) sheep->setTrigger("sheep_on");
  }
  if (!sheep->isInState("dogVision_sheep_in_move")) return;
  sheep->setFloat("speed", InputManager::GetInputPressed() ? kForward : -kForward);
  const float t = sheep->normalizedTime();
  if (t < 0) sheep->play("dogVision_sheep_in_stay");
  if (t > 0.75f) {
    if (sheepBool_in) {
      Sounds::PlayOneShot(SoundEvent::hitsuji_in, 1);
      sheepBool_in = false;
    }
    if (released && sheepBool_out) {
      Sounds::PlayOneShot(SoundEvent::hitsuji_out, 1);
      sheepBool_out = false;
    }
  }
  if (t > 0.95f) {
    // Replaces the speed chosen above, so a release needs the jump to 0.9 to get under 0.95 and
    // sink.
    sheep->setFloat("speed", 0);
    if (released) {
      sheep->play("dogVision_sheep_in_move", 0, 0.9f);
      sheep->setFloat("speed", -kForward);
    }
  }
  if (t == 0) {
    sheepBool_in = true;
    sheepBool_out = true;
  }
}
