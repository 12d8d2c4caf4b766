#pragma once
#include <optional>
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

// What a player who knows the game does with the button while a visitor has it, or where a
// long hold is rewarded: holds the sliding seal through its whole slide (the "seal_slide"
// achievement), stretches the arriving monkey's nose fully out and back in, one stretch after
// another, and now and then holds the dog at the top on into the dog vision, rises to the
// top of the view there and lets go at the top until the vision ends. It reads the scene only
// through node names and animation states.
class ButtonEpisodes {
 public:
  // The button this frame (true held), or nothing when no episode asks for it. `dog` is the
  // dog's controller, `held` the button as the player holds it, `sinceEdge` the unscaled
  // seconds since the last press or release.
  std::optional<bool> button(engine::AnimationController& dog, bool held, float sinceEdge);

 private:
  // The episodes' nodes are hidden until their episode, and a search by name sees only shown
  // nodes: they are looked up once in the dog's scene, hidden or not, whenever the dog is new.
  void findEpisodes(engine::Node& dog);
  static bool shown(const engine::Ref<engine::Node>& node);
  std::optional<bool> stretchNose(bool held, float sinceEdge) const;
  std::optional<bool> seeThroughTheDogsEyes(engine::Node& vision, bool held, float sinceEdge) const;
  bool wantsVision(std::string_view dogState);

  engine::Ref<engine::Node> dog_;
  engine::Ref<engine::Node> slide_;
  engine::Ref<engine::Node> monkeyArrival_;
  engine::Ref<engine::Node> vision_;
  int visionsSeen_ = 0;
  bool inVision_ = false;
};
