#pragma once
// The bird: at each visit it draws whether it drops (9 in 10) and when (1 to 5 counts after it
// came), waits for the dog to land from a sit-up, lets go, and leaves; the dropping falls on
// the dog (and, 1 in 10, on sheep B too) and sticks until two more sit-ups wipe it away. The
// elephant's arrival and spray send it off early. In automatic mode it drops at every visit.
#include <cstdint>
#include <string_view>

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

  void hitsujiPoo_randomNum_set();
  // Called by the bird's clips.
  void se_flap_1_play();
  void se_flap_2_play();
  void se_flap_3_play();
  void se_flap_4_play();
  void disappear();

  CP_METHODS(bird_controller, CP_METHOD(bird_controller, hitsujiPoo_randomNum_set),
             CP_METHOD(bird_controller, se_flap_1_play), CP_METHOD(bird_controller, se_flap_2_play),
             CP_METHOD(bird_controller, se_flap_3_play), CP_METHOD(bird_controller, se_flap_4_play),
             CP_METHOD(bird_controller, disappear))

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void elephantRules(std::string_view dogState);
  void sendOff();
  void visitRules(std::string_view dogState, float dogTime);
  void automaticRules(std::string_view dogState, float dogTime);
  void scheduleNextVisit() const;
  void setDogInput(bool enabled) const;
  void setBlend(float dogTime) const;
};
