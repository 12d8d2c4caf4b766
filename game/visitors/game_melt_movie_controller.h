#pragma once
// The watcher of the melt film, on the film's node (shown by the melt counter). Once the
// film has played to its end the node hides itself, the dog lies in its melt state a quarter
// melted, where the player's taps take over, and `cameraSettings` is shown; in every other
// frame `cameraSettings` stays hidden.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class game_melt_movie_controller : public engine::Component {
  CP_COMPONENT(game_melt_movie_controller)

 public:
  // The melt state's normalized time at which the film leaves the dog.
  static constexpr float kMeltAfterFilm = 0.25f;

  engine::Ref<engine::AnimationController> hukkin;  // the dog's
  engine::Ref<engine::Node> cameraSettings;

  void update() override;
};
