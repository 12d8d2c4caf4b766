#pragma once
#include "engine/core/Component.h"

// On a film's node: the film mix and the awake display while the film is shown.
class VideoPlayingWhileEnabled : public engine::Component {
  CP_COMPONENT(VideoPlayingWhileEnabled)
 public:
  // Its film hands over to the otter close-up, which keeps the film mix.
  static constexpr const char* kKeepsFlagNode = "game_200_movie";

  void onEnable() override;
  void onDisable() override;
};
