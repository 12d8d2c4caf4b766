#pragma once
#include "engine/core/Component.h"

// The elephant's footsteps, called by its clips. The step of the way back comes a moment
// after its clip event, when the foot lands.
class elephant_se_fs_AniEve : public engine::Component {
  CP_COMPONENT(elephant_se_fs_AniEve)
 public:
  static constexpr float kReturnStepDelay = 0.8f;

  void Play_fs_1();
  void Play_fs_2();
  void Play_fs_3();
  void Play_fs_3_return();

  CP_METHODS(elephant_se_fs_AniEve, CP_METHOD(elephant_se_fs_AniEve, Play_fs_1),
             CP_METHOD(elephant_se_fs_AniEve, Play_fs_2), CP_METHOD(elephant_se_fs_AniEve, Play_fs_3),
             CP_METHOD(elephant_se_fs_AniEve, Play_fs_3_return))
};
