#pragma once
// The girl beside the dog: she keeps her own animation in step with the dog's girl phases,
// claps for the bear and along with the dog's bark, and rubs her hands while the buddha is
// there. Her claps and rubs are counted from her clips (clap(), rub()), so each achievement
// rewards what the player saw her do.
#include <cstdint>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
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

  // Called by her clips, once for each clap and each rub they show.
  void clap();
  void rub();
  void bear_reset();
  void go_stay_from_hotoke();

  void awake() override;
  void update() override;

  CP_METHODS(girl_controller, CP_METHOD(girl_controller, clap), CP_METHOD(girl_controller, rub))

 private:
  void phaseRules(engine::AnimationController& girl, std::string_view girlState);
  void buttonRules(engine::AnimationController& girl);
};
