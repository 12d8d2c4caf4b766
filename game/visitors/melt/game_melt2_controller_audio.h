#pragma once
// The melting sound, on the dog's node beside game_melt2_controller: it plays while the dog
// melts, full while the dog is less than 90 % melted and fading out as it melts completely,
// louder and lower for a moment after each tap.
#include "engine/core/Component.h"

class game_melt2_controller_audio : public engine::Component {
  CP_COMPONENT(game_melt2_controller_audio)

 public:
  static constexpr float kRecentTap = 0.4f;  // seconds a tap counts as recent
  static constexpr float kGlide = 10;        // volume and pitch move at most this much a second

  void update() override;
};
