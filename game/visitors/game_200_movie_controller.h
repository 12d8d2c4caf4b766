#pragma once
// The watcher of the film at count 200, on the film's node. When it first wakes it mutes the
// dwarf and puts the staying monkey into automatic mode; once the film has played and
// stopped it hands over to the otter close-up, whose own end starts automatic mode.
//
// The film's end hands over to the otter close-up, whose own end starts automatic mode. A scene
// that gives no `otter_closeup` gets that same automatic-mode set-up from the film's end itself
// (`finish_pre`), so the session goes on past 200 instead of waiting for a close-up that never
// shows.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class game_200_movie_controller : public engine::Component {
  CP_COMPONENT(game_200_movie_controller)

 public:
  engine::Ref<engine::Node> igaguri;  // the dog's node, found by name; carries hukkin
  engine::Ref<engine::Node> game_200_movie;  // the node that carries the film
  engine::Ref<engine::AnimationController> otter;
  engine::Ref<engine::AnimationController> hukkin_ani;
  engine::Ref<engine::AnimationController> girl_ani;
  engine::Ref<engine::AnimationController> turtle_ani;
  engine::Ref<engine::Node> ashika;  // the main seal
  engine::Ref<engine::AnimationController> bear_ani;
  engine::Ref<engine::AnimationController> newdogs;
  engine::Ref<engine::Node> elephant;
  engine::Ref<engine::Node> dwarf;
  engine::Ref<engine::Node> bird;
  engine::Ref<engine::Node> mouse;
  engine::Ref<engine::Node> game_monkey_newA1;  // carries the staying monkey's nose
  engine::Ref<engine::Node> aura_dog;
  engine::Ref<engine::Node> hotoke_mini;
  engine::Ref<engine::Node> meltCount;
  engine::Ref<engine::Node> otter_closeup;
  bool wasPlaying = false;  // the film has been seen playing

  // Shows the otter close-up and hides the film.
  void finish_goToOtterCloseup();
  // The automatic-mode set-up, ending with the film hidden.
  void finish_pre();

  void awake() override;
  void onEnable() override { wasPlaying = false; }
  void update() override;

 private:
  void endOfFilm();
};
