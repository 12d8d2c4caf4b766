#pragma once
// The close-up of the otter after the film at 200: the otter fills the screen and the player
// slaps it, each press the other cheek. Meanwhile the otter in the scene waits in its slap
// pose. The tenth slap closes the close-up and puts every visitor on stage into automatic
// mode; the otter stays behind in its slap phase.
#include <cstdint>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class game_otter_closeup_controller : public engine::Component {
  CP_COMPONENT(game_otter_closeup_controller)

 public:
  engine::Ref<engine::AnimationController> animator;
  std::int32_t maxSlapCount = 10;
  std::int32_t slapCount = 0;
  engine::Ref<engine::Node> igaguri;
  engine::Ref<engine::AnimationController> hitsuji_ani;
  engine::Ref<engine::AnimationController> girl_ani;
  engine::Ref<engine::AnimationController> turtle_ani;
  engine::Ref<engine::Node> ashika;
  engine::Ref<engine::AnimationController> bear_ani;
  engine::Ref<engine::AnimationController> newdogs;
  engine::Ref<engine::Node> elephant;
  engine::Ref<engine::Node> dwarf;
  engine::Ref<engine::Node> bird;
  engine::Ref<engine::Node> mouse;
  engine::Ref<engine::Node> aura_dog;
  engine::Ref<engine::Node> hotoke_mini;
  engine::Ref<engine::Node> meltCount;
  engine::Ref<engine::AnimationController> otter;

  // Ends the close-up: the stage goes into automatic mode and the close-up hides.
  void finish();
  // Called by the close-up's animation events.
  void slapSound();
  void rootAppearSound();
  void OtterRunningSound();

  void start() override;
  // The film at 200 hands over with the film mix still on, which silences the stage's
  // sounds: the close-up's slaps and then the whole pull would play unheard until the end
  // film. The close-up is played on the stage, so showing it brings the stage mix back.
  void onEnable() override;
  void update() override;

  CP_METHODS(game_otter_closeup_controller, CP_METHOD(game_otter_closeup_controller, finish),
             CP_METHOD(game_otter_closeup_controller, slapSound),
             CP_METHOD(game_otter_closeup_controller, rootAppearSound),
             CP_METHOD(game_otter_closeup_controller, OtterRunningSound))

 private:
  void slap(std::string_view closeupState);
};
