#pragma once
// The bird's data. Its rules (the visit draw, the dropping, the automatic loop) are still to
// come; the node draws nothing yet.
#include <cstdint>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class bird_controller : public engine::Component {
  CP_COMPONENT(bird_controller)

 public:
  engine::Ref<engine::Node> igaguri;
  engine::Ref<engine::Node> birdpoop1;
  engine::Ref<engine::Node> birdpoop2;
  engine::Ref<engine::Node> poop_hitusji_1;
  engine::Ref<engine::Node> hitsuji_B;
  engine::Ref<engine::Node> BirdCamera;
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> hukkin_anim;
  engine::Ref<engine::AnimationController> poop1anim;
  engine::Ref<engine::AnimationController> poop2anim;
  engine::Ref<engine::AnimationController> poop2anim_hitsuji;
  std::int64_t hukkin_num = 0;
  std::int64_t hukkin_appear_num = 0;
  std::int64_t trigger_num = 0;
  std::int32_t randomNum = 0;
  std::int32_t randomNum_hitsujiPoo = 0;
  std::int32_t noPooNum = 4;
  bool randomResult = false;
  bool go_poo = false;
  // Written true when automatic mode starts; never cleared.
  bool bird_autoMode = false;
  bool bird_enter_bool = false;
  bool bird_exit_bool = false;
  bool bird_forcedLeave_once = true;
  bool poo_hitsuji_bool = false;
  engine::Vec3 se_enter_endPos{};
  engine::Vec3 se_exit_startPos{};
  engine::Vec3 se_exit_endPos{};
};
