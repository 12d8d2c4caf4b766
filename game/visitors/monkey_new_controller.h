#pragma once
// The staying monkey's data. Its rules (the nose stretched with the button or, in automatic
// mode, with the dog's rises) are still to come; the node draws nothing yet.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class monkey_new_controller : public engine::Component {
  CP_COMPONENT(monkey_new_controller)

 public:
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
};
