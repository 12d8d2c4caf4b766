#pragma once
#include "engine/core/Component.h"

// The elephant's spray, called by its clip.
class elephant_se_AniEve : public engine::Component {
  CP_COMPONENT(elephant_se_AniEve)
 public:
  void Play_spit_out();

  CP_METHODS(elephant_se_AniEve, CP_METHOD(elephant_se_AniEve, Play_spit_out))
};
