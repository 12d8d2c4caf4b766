#pragma once
// The girl's data. Her rules (sit-ups with the dog, clapping, the buddha gesture) are still
// to come; the node draws nothing yet.
#include <cstdint>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class girl_controller : public engine::Component {
  CP_COMPONENT(girl_controller)

 public:
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> stayCount;  // the dog's
  engine::Ref<engine::AnimationController> hotoke;
  engine::Ref<engine::Node> hitsuji_B;
  engine::Ref<engine::Node> monkey;
  float clap_timer = 0.5f;
  bool clapBool = false;
  bool clapBool_hotoke = false;
  bool clapBool_bark = false;
  bool bear_reset_bool = false;
  bool go_stay_from_hotoke_bool = false;
  std::int32_t clap_num_bear = 0;
  std::int32_t rub_num_hotoke = 0;
};
