#pragma once
// The new dogs' data. Their rules (sit-ups in step, flowers, the buddha) are still to come;
// the node draws nothing yet.
#include <cstdint>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class newdogs_controller : public engine::Component {
  CP_COMPONENT(newdogs_controller)

 public:
  engine::Ref<engine::AnimationController> animator;
  std::int32_t newdogs_count = 0;
  engine::Ref<engine::Node> flower_01;
  engine::Ref<engine::Node> flower_02;
  engine::Ref<engine::Node> flower_03;
  engine::Ref<engine::Node> hukkincontroll;
  engine::Ref<engine::Node> sheep;
  engine::Ref<engine::Node> turtle;
  engine::Ref<engine::AnimationController> hukkin;
  engine::Ref<engine::AnimationController> hotoke;
  engine::Ref<engine::AnimationController> hukkin_ke;
  bool beSynchronized = false;
  bool beginToBark = false;
  float SyncTime = 0;
  bool active = true;
  bool hotoke_in_dog = false;
  bool Boy_is_tired = false;
  engine::Ref<engine::Node> goko;
  bool gokoBool = true;
  bool se_ReadlyOneShot = false;
  engine::Vec3 se_finalPos{};
  engine::Ref<engine::Node> soundObj;
};
