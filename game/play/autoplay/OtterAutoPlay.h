#pragma once
// How the built-in player handles the otter and the end of a session, as a person would: it
// slaps the close-up and then the otter with quick taps, pulls by holding, lets go once at
// full stretch so the strong pull can come, holds through the strong pull until the otter is
// out, holds to skip the end film's long middle, and then lets the end screens run. It knows
// the otter only by its nodes' names and animation states.
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class World;
}

class OtterAutoPlay {
 public:
  enum class Move { None, Tap, Hold, Release };

  // What to do this frame; None leaves the dog's player in charge. `dt` is unscaled.
  Move decide(engine::World& world, float dt);

 private:
  Move pull(std::string_view state);
  engine::AnimationController* otter(engine::World& world);

  engine::Ref<engine::AnimationController> otter_;
  engine::Ref<engine::Node> closeup_;  // found with the otter, in its scene, shown or not
  std::string_view lastState_;
  float inState_ = 0;
  bool lettingGo_ = false;  // released at full stretch, until the otter is back at rest
};
