#pragma once
// The end film's controller, on the end film's node (EndVideo.endVideoObject): when shown it
// prepares the film, waits `delay` seconds, then plays it from startFrame once (a session
// resumed in its score part starts at the score part's frame).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class VideoPlayer;
}

class game_last_movie_controller : public engine::Component {
  CP_COMPONENT(game_last_movie_controller)

 public:
  engine::Ref<engine::Node> videoObject;  // carries the end film's video player
  engine::Ref<engine::Node> videoCanvas;  // the canvas that shows the film
  float delay = 1;
  std::int32_t startFrame = 0;

  engine::VideoPlayer* player() const;

  void onEnable() override;
  void update() override;
};
