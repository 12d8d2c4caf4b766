/*
 * Steers a stuck dropping's animation from the button, one frame per call. Each block applies to
 * one state of the dropping and sets the sign of "speed", so the same clip runs forward or
 * rewinds, while the clip's time decides when to move on. It keeps no data between calls: all
 * progress lives in the animation controller.
 */
#include "game/visitors/StickingDropping.h"

#include "engine/anim/AnimationController.h"
#include "game/play/InputManager.h"

namespace sticking_dropping {

namespace {
constexpr float kForward = 0.2f;
constexpr float kBackward = -0.2f;
constexpr float kTop = 0.4f;        // of the rise, where the dog goes on to its top
constexpr float kNearTop = 0.1f;    // of the lowering, where a held button keeps it up
}  // namespace

void followTheButton(engine::AnimationController& own, const Variant& variant, std::string_view dogState,
                     bool dogHeavy) {
  const bool held = InputManager::GetInputPressed();
  const float t = own.normalizedTime();
  if (InputManager::GetInputUp()) own.setTrigger("hukkin_off");
  if (own.isInState("birdpoop2_stay")) {
    // Clears the trigger set just above, so a release while at rest cannot stay pending and end
    // the next rise.
    own.resetTrigger("hukkin_off");
    own.setFloat("speed", kForward);
    if (InputManager::GetInputDown()) own.setTrigger(variant.heavy && dogHeavy ? "hukkin_trigger_omomi" : "hukkin_trigger");
  }
  if (own.isInState(variant.rise)) {
    own.setFloat("speed", held ? kForward : kBackward);
    // Time falls below 0 only when the rise has been rewound past its start, so the dropping
    // returns to rest.
    if (t < 0) own.setTrigger("back_stay");
    if (t > kTop) own.setTrigger("go_hukkin2-2");
  }
  if (variant.heavy && own.isInState("birdpoop2_2-1_omomi")) {
    own.setFloat("speed", held ? kForward : kBackward);
    if (t < 0) own.setTrigger("back_stay");
    if (t > 1) own.setTrigger("go_hukkin2-1");
  }
  if (own.isInState("birdpoop2_off_2")) {
    // Holding rewinds the lowering: pressed at 0.3, it runs back at -0.2 until time is under 0.1,
    // then the next line freezes it there.
    own.setFloat("speed", held ? kBackward : kForward);
    if (t < kNearTop && held) own.setFloat("speed", 0);
  }
  if (own.isInState("birdpoop2_stay_auto") && dogState == "hukkin_honban_2-1_auto" && !own.isInState("birdpoop2_2-1_auto"))
    own.play("birdpoop2_2-1_auto");
}

}  // namespace sticking_dropping
