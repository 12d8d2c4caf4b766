#pragma once
// A milestone's node that gives the play back after a held button: once the button has been
// held for more than 60 frames in all it moves its own animation on ("go_200"), and when that
// has played through it hides itself, hands the button back and starts the otter.
#include <cstdint>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class game_200_controller : public engine::Component {
  CP_COMPONENT(game_200_controller)

 public:
  static constexpr std::int32_t kHeldFrames = 60;

  engine::Ref<engine::AnimationController> animator;  // its own
  engine::Ref<engine::Node> self;
  engine::Ref<engine::Node> hukkin;  // the dog's node, found by name
  engine::Ref<engine::AnimationController> otter;
  std::int32_t count = 0;  // frames the button has been held, never reset

  void awake() override;
  void update() override;
};
