#pragma once
// The mouse's data. Its rules (the climb, the ride, the four ways of leaving) are still to
// come; the node draws nothing yet.
#include <cstdint>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class mouse_controller : public engine::Component {
  CP_COMPONENT(mouse_controller)

 public:
  engine::Ref<engine::Node> myself;
  engine::Ref<engine::Node> igaguri;
  engine::Ref<engine::Node> all;
  engine::Ref<engine::Node> elephant;
  engine::Ref<engine::Node> ashika_add;
  bool ashika_add_bool = true;
  engine::Ref<engine::Node> game_melt_movie;
  bool melt_movie_bool = false;
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> hukkin_anim;
  float coutTime = 0;
  std::int32_t randomNumForDisappear = 0;
  std::int64_t DisappearNum = 0;
  // The mouse may react to the dog's next rise; set again by automatic mode.
  bool hukkin_1 = true;
  bool countStart = false;
  bool hukkinEnableOnce = true;
  bool zoomIn = true;
  bool zoomOut = false;
  bool bark = true;
  bool barkMove = true;
  bool enforcedLeaving = false;
  // Set when automatic mode starts; never cleared.
  bool mouse_autoMode = false;
  bool mouse_climb_bool = false;
  bool mouse_flap_1_bool = false;
  bool mouse_flap_2_bool = false;
  bool mouse_loop_bool = false;
  bool enableExit_autoMode = true;
};
