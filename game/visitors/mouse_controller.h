#pragma once
// The mouse: climbs onto the resting dog, rides its sit-ups, flaps while the dog lies back,
// follows the button through the dog's long holds and leaves in one of four ways (pushed off
// at the third hold stage, forcibly some counts after it came, blown off by the elephant's
// strong spray, or when the melt film starts). Its rules run after every frame update, so
// they see the dog's state of this frame, and end by stepping the mouse's own controller,
// which the regular animation pass evaluates only in the frame the mouse is shown.
#include <cstdint>
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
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

  // Called by the mouse's clips.
  void se_drop_play();
  void se_drop_delay();
  void se_voice_play();
  // The mouse leaves: the next appearance is drawn and the dog is given back to the player.
  void exit_process();

  CP_METHODS(mouse_controller, CP_METHOD(mouse_controller, se_drop_play), CP_METHOD(mouse_controller, se_drop_delay),
             CP_METHOD(mouse_controller, se_voice_play), CP_METHOD(mouse_controller, exit_process))

  void awake() override;
  void onEnable() override;
  void lateUpdate() override;

 private:
  void automaticRules(std::string_view dogState);
  void departureRules(std::string_view dogState);
  void climbRules(float dt);
  void rideRules(std::string_view dogState, float dogTime);
  void flapRules();
  void meltRule();
  void zoom(engine::Vec3 position, engine::Vec3 scale);
  void setDogAnimating(bool on) const;
  void setSpeed(float speed) const;
};
