#pragma once
#include "engine/core/Component.h"

// The falling dropping's sounds, called by its clips: the drop as it leaves the bird and the
// hit where it lands.
class bird_poop1_sound : public engine::Component {
  CP_COMPONENT(bird_poop1_sound)
 public:
  void bird_poop_drop_play();
  void bird_poop_hit_play();

  CP_METHODS(bird_poop1_sound, CP_METHOD(bird_poop1_sound, bird_poop_drop_play),
             CP_METHOD(bird_poop1_sound, bird_poop_hit_play))
};
