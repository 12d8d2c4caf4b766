#pragma once
// A milestone's node that gives the play back after a fixed time: eight seconds after it
// first wakes it hands the button back to the dog, hides itself and shows the new dogs.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class game_100_controller : public engine::Component {
  CP_COMPONENT(game_100_controller)

 public:
  static constexpr float kBackAfter = 8;  // seconds of game time

  engine::Ref<engine::Node> self;
  engine::Ref<engine::Node> hukkin;  // the dog's node, found by name
  engine::Ref<engine::Node> newdogs;

  void awake() override;
  void back();

  CP_METHODS(game_100_controller, CP_METHOD(game_100_controller, back))
};
