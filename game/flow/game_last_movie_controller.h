#pragma once
// Starts the end film: it asks the film to prepare when shown, and after a short wait starts
// it from its start frame (the score part's frame for a session resumed there). It runs once.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class game_last_movie_controller : public engine::Component {
  CP_COMPONENT(game_last_movie_controller)
 public:
  engine::Ref<engine::Node> videoObject;  // carries the film's video player
  engine::Ref<engine::Node> videoCanvas;  // shows the film
  float delay = 1;
  std::int32_t startFrame = 0;

  void onEnable() override;
  void update() override;
};
