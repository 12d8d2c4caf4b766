#pragma once
// The watcher of the film at count 100. The film itself is still to come (its node has no
// picture or video player yet), and with it the waiting for the film and the holds of the
// sheep and the mouse while it plays: for now only the film's end runs, in the first frame
// the schedule shows the film's node, so the dog gets the button back at once and the new
// dogs appear.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class game_100_movie_controller : public engine::Component {
  CP_COMPONENT(game_100_movie_controller)

 public:
  engine::Ref<engine::Node> hukkin;  // the dog's node, found by name
  engine::Ref<engine::AnimationController> hukkin_ani;
  engine::Ref<engine::Node> newdogs;
  engine::Ref<engine::Node> game_100_movie;  // the node that carries the film
  engine::Ref<engine::Node> meltCount;
  engine::Ref<engine::AnimationController> ashika_ani;  // the main seal's, found by its node's name
  engine::Ref<engine::Node> hitsuji_B;
  engine::Ref<engine::AnimationController> mouse_ani;
  bool wasPlaying = false;  // the film has been seen playing

  void awake() override;
  void update() override;

 private:
  void endOfFilm();
};
