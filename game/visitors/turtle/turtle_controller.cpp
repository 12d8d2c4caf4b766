/*
 * Drives the turtle's animator each frame from the button and the dog's current state. By hand,
 * triggers and a signed speed parameter move it; in automatic mode two flags hand over between
 * opening and closing. The blocks of update run in order, so a later one can overwrite the speed
 * or a trigger that an earlier one set.
 */
#include "game/visitors/turtle/turtle_controller.h"

#include <string_view>

#include "engine/core/Node.h"
#include "game/play/InputManager.h"
#include "game/visitors/StateNames.h"

namespace {
// The dog's rests, in which a press starts the turtle.
constexpr std::string_view kDogRests[] = {"stay",
                                          "stay_2",
                                          "game_dog_ke1_stay",
                                          "game_dog_ke1_stay_2",
                                          "game_dog_ke2_stay",
                                          "game_dog_ke2_stay_2",
                                          "game_girl_hukkin_stay",
                                          "game_girl_hukkin_stay_ke1",
                                          "game_girl_hukkin_stay_ke2"};
constexpr float kForward = 0.2f;
}  // namespace

void turtle_controller::awake() { animator = node().getComponent<engine::AnimationController>(); }

void turtle_controller::turtleOff() {
  if (engine::AnimationController* turtle = animator.get()) turtle->setTrigger("turtle_off");
}

void turtle_controller::update() {
  engine::AnimationController* turtle = animator.get();
  if (!turtle) return;
  const bool pressed = InputManager::GetInputPressed();
  const std::string_view dogState = hukkin ? hukkin->currentStateName() : std::string_view{};

  if (state_names::isAny(kDogRests, dogState)) {
    turtle->setFloat("speed", kForward);
    if (InputManager::GetInputDown()) turtle->setTrigger("turtle_on");
    // Drops a close request still pending, so it cannot shut the turtle on its next opening.
    turtle->resetTrigger("turtle_off");
  }
  if (turtle->isInState("game_turtle_02")) {
    // The sign of the speed sets the direction: held, the normalized time climbs past 1 and the
    // turtle goes on to the next state; released, it falls below 0 and the turtle goes back.
    turtle->setFloat("speed", pressed ? kForward : -kForward);
    const float t = turtle->normalizedTime();
    if (t < 0) turtle->setTrigger("back_stay");
    if (t > 1) turtle->setTrigger("go_turtle_02_1");
  }
  if (turtle->isInState("game_turtle_02_1")) turtle->setFloat("speed", 0.3f);
  if (turtle->isInState("game_turtle_02_2")) {
    turtle->setFloat("speed", kForward);
    if (pressed)
      turtle->resetTrigger("turtle_off");
    else
      turtle->setTrigger("turtle_off");
  }
  if (turtle->isInState("game_turtle_03")) {
    turtle->setFloat("speed", kForward);
    turtle->resetTrigger("turtle_on");
  }
  // The flag is spent here and set again only once the dog lowers, so further frames of the same
  // rest do not open the turtle again.
  if (turtle->isInState("turtle_auto_stay") && dogState == "stay_auto 0" && hukkin_bool_on) {
    turtle->setTrigger("turtle_on");
    hukkin_bool_on = false;
    hukkin_bool_off = true;
  }
  if (turtle->isInState("turtle_auto_02_2") && dogState == "hukkin_off_2_auto" && hukkin_bool_off) {
    // Swapping the flags in the same frame schedules a single delayed close, however many frames
    // the dog spends in this state.
    invoke("turtleOff", kCloseDelay);
    hukkin_bool_on = true;
    hukkin_bool_off = false;
  }
}
