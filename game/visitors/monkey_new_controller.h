#pragma once
// The staying monkey on "game_monkey_new_A_1": its nose stretches out with each press and
// back with each release; in automatic mode it follows the dog's rises instead, with one
// "in" sound per rise and one "out" per landing. While the girl claps or the dog melts the
// nose stays where it is.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class monkey_new_controller : public engine::Component {
  CP_COMPONENT(monkey_new_controller)

 public:
  // How fast the nose follows the dog in automatic mode (Blend units a second).
  static constexpr float kAutoSpeed = 15;

  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> hukkin_anim;  // the dog's
  float Blend = 1;
  float AddValue = 0;
  // Automatic mode: the dog is rising (set by the automatic sit-up counter).
  bool hukkin_bool = false;
  bool hukkin_bool_in = true;
  bool hukkin_bool_out = true;
  bool forInHotoke = true;
  // Set by the schedule and by the 200 film; never cleared.
  bool autoMode = false;
  bool whileGirlClapping = false;
  bool whileMelting = false;

  // Switches the nose to follow the dog's rises for good.
  void monkey_autoModo() { autoMode = true; }

  // Animation events of the monkey's steps.
  void footSound1();
  void footSound2();
  void footSound3();
  void footSound4();

  CP_METHODS(monkey_new_controller, CP_METHOD(monkey_new_controller, footSound1),
             CP_METHOD(monkey_new_controller, footSound2), CP_METHOD(monkey_new_controller, footSound3),
             CP_METHOD(monkey_new_controller, footSound4))

  void start() override;
  void update() override;

 private:
  void followDog(std::string_view dogState);
  void followButton();
};
