#pragma once
// The sliding seal. The slide itself (the seal moved along its path while the button is held,
// its travelling loop sound) is still to come: for now only the end of the slide runs, in the
// first frame the schedule shows the node, so the dog gets the button back at once and the
// main seal takes its place.
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/tween/Sequence.h"

class ashika_add1_controller : public engine::Component {
  CP_COMPONENT(ashika_add1_controller)

 public:
  engine::Ref<engine::AnimationController> hukkin_ani;
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::Node> self;  // hidden when the slide ends
  engine::Ref<engine::Node> hukkin;
  engine::Ref<engine::Node> ashika_add2;
  engine::Ref<engine::Node> meltCount;
  engine::Ref<engine::Node> ashika;  // the transform the slide moves
  engine::Sequence mySequence;
  engine::Vec3 position{};
  std::vector<engine::Vec3> paths{{9.21f, 3.54f, 0}, {-10.46f, 1.64f, 0}};
  engine::Ref<engine::Node> soundObj;
  std::vector<engine::Vec3> soundPosPaths{{15, 0, 0}, {-15, 0, 0}};
  bool start_moving_bool = false;
  bool stop_moving_bool = false;
  bool noReleasingButton = true;

  void awake() override;
  void update() override;

 private:
  void endOfSlide();
};
