#pragma once
// The monkeys' arrival at count 145, driven by the button: each press stretches the arriving
// monkey's nose out, each release pulls it back. Once 7 s have passed, five stretches reached
// the full length and the nose is back in, the arrival hands over: the dog gets the button
// back, the melt counter runs again and the staying monkeys take over.
#include <cstdint>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class monkey_new_enter_controller : public engine::Component {
  CP_COMPONENT(monkey_new_enter_controller)

 public:
  static constexpr float kMinimumSeconds = 7;
  static constexpr std::int32_t kStretchesNeeded = 5;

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

  // Animation events of the arriving monkey's steps.
  void footSound1();
  void footSound2();
  void footSound3();
  void footSound4();

  CP_METHODS(monkey_new_enter_controller, CP_METHOD(monkey_new_enter_controller, footSound1),
             CP_METHOD(monkey_new_enter_controller, footSound2), CP_METHOD(monkey_new_enter_controller, footSound3),
             CP_METHOD(monkey_new_enter_controller, footSound4))

  void start() override;
  void update() override;

 private:
  void endOfArrival();
};
