#pragma once
// The turtle on "game_turtle_01", dropped in at 175. It does its own exercise with the button
// while the dog rests: a press starts it, holding carries it forward, releasing lets it fall
// back, and a release in its open state closes it. In automatic mode it opens once per rest
// of the dog and closes a moment after the dog lowers.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class turtle_controller : public engine::Component {
  CP_COMPONENT(turtle_controller)

 public:
  static constexpr float kCloseDelay = 0.25f;

  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> hukkin;  // the dog's
  bool hukkin_bool_on = true;
  bool hukkin_bool_off = false;

  // Closes the turtle (a delayed call in automatic mode).
  void turtleOff();

  CP_METHODS(turtle_controller, CP_METHOD(turtle_controller, turtleOff))

  void awake() override;
  void update() override;
};
