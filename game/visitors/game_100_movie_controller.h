#pragma once
// The watcher of the film at count 100, on the film's node. While the film is prepared and
// not over it holds sheep B and keeps the mouse in its loop; when it is over the dog gets the
// button back, the melt counter runs again, the dog rests, the seal is reset and the new dogs
// appear. Hiding the film's node stops the watcher, so the end runs once per showing.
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
  void onEnable() override { wasPlaying = false; }
  void update() override;

 private:
  void hold();
  void endOfFilm();
};
