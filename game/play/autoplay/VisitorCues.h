#pragma once
#include <optional>
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class World;
}

// What the built-in player knows of the visitors, beside the dog's own sit-ups: it taps for
// the girl's claps while the bear is there and while the dog barks, holds while the buddha hovers so she prays, and,
// now and then, rests until the new dogs' rhythm lets its sit-up meet theirs for a flower.
// It reads the visitors only through their nodes' animation controllers, found by name.
class VisitorCues {
 public:
  enum class Cue { TapToClap, HoldToPray, WaitForTheNewDogs };

  explicit VisitorCues(engine::World& world) : world_(world) {}

  // The cue for this frame, given the dog's state, or none when the dog's own play applies.
  std::optional<Cue> cueFor(std::string_view dogState);
  // A new scene's visitors are found afresh.
  void forget();

 private:
  engine::AnimationController* controller(engine::Ref<engine::AnimationController>& cached, std::string_view node);
  bool waitingForTheNewDogs(std::string_view dogState);

  engine::World& world_;
  engine::Ref<engine::AnimationController> buddha_;
  engine::Ref<engine::AnimationController> newDogs_;
};
