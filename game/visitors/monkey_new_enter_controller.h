#pragma once
// The monkeys' arrival at count 145. The arrival itself (each press stretching the arriving
// monkey's nose, each release pulling it back, five full stretches within 7 s) is still to
// come: for now only its end runs, in the first frame the schedule shows the arrival, so the
// dog gets the button back at once and the staying monkeys take over.
#include <cstdint>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class monkey_new_enter_controller : public engine::Component {
  CP_COMPONENT(monkey_new_enter_controller)

 public:
  engine::Ref<engine::AnimationController> animator;
  float Blend = 1;  // the nose's stretch, 1 (in) to 5 (fully out)
  float AddValue = 0;
  bool Bool = true;  // the next button event to act on is a press
  engine::Ref<engine::Node> self;
  engine::Ref<engine::Node> hukkin;
  engine::Ref<engine::Node> meltCount;
  engine::Ref<engine::Node> monkey;  // the monkeys' stay node
  float count = 0;
  bool extendedNose_toMax = false;
  std::int32_t NumberOfExtendedNose = 0;

  void start() override;
  void update() override;

 private:
  void endOfArrival();
};
