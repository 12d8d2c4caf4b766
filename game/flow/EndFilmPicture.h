#pragma once
// Shows a video player's current frame on a raw image of the interface, so the end film draws
// above the cover that hides the stage.
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/scene/FilmPicture.h"

namespace engine {
class VideoPlayer;
}

class EndFilmPicture : public engine::Component {
  CP_COMPONENT(EndFilmPicture)
 public:
  engine::Ref<engine::VideoPlayer> player;

  void lateUpdate() override;

 private:
  engine::FilmPicture picture_;
};
