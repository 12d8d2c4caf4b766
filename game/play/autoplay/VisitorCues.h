#pragma once
#include <optional>
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

// What the built-in player knows of the visitors, beside the dog's own sit-ups: it taps for
// the girl's claps while the bear is there and while the dog barks, holds while the buddha
// hovers so she prays, and, now and then, rests until the new dogs' rhythm lets its sit-up
// meet theirs for a flower. It reads the visitors only through their nodes' animation
// controllers.
class VisitorCues {
 public:
  enum class Cue { TapToClap, HoldToPray, WaitForTheNewDogs };

  // The cue for this frame, given the dog's controller, or none when the dog's own play
  // applies.
  std::optional<Cue> cueFor(engine::AnimationController& dog);

 private:
  // The new dogs are hidden until the film at 100 and a search by name sees only shown
  // nodes, so the visitors are looked up once in the dog's scene, whenever the dog is new.
  void findVisitors(engine::Node& dog);
  bool waitingForTheNewDogs(std::string_view dogState) const;

  engine::Ref<engine::Node> dog_;
  engine::Ref<engine::AnimationController> buddha_;
  engine::Ref<engine::AnimationController> newDogs_;
};
