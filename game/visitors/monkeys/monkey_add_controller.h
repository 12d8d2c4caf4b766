#pragma once
// A timed arrival of the monkeys: 10 s whose states a press moves on, then the hand-over to
// the staying monkeys. Main_Scene's arrival is the one the button stretches
// (monkey_new_enter_controller); this one serves a scene that wants the arrival to take a set
// time whatever the player does.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class monkey_add_controller : public engine::Component {
  CP_COMPONENT(monkey_add_controller)

 public:
  static constexpr float kSeconds = 10;

  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::Node> self;
  engine::Ref<engine::Node> monkey;     // the monkeys' stay node
  engine::Ref<engine::Node> meltCount;  // the node carrying MeltCount
  engine::Ref<engine::Node> hukkin;     // the dog
  float count = 0;

  void start() override;
  void update() override;
};
