#pragma once
// Sheep B walks in along a fixed path while the player presses, its walking sounds travelling
// with it, and then does sit-ups beside the dog with the same button. Others switch its
// readiness (hitsuji_enable) off while they need the button.
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/tween/Sequence.h"

class hitsuji_addB_controller : public engine::Component {
  CP_COMPONENT(hitsuji_addB_controller)

 public:
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> addA;  // sheep A's
  engine::Ref<engine::Node> hitsuji_addB;        // the transform that walks in
  engine::Sequence mySequence;                    // the walk-in; paused by the dog vision
  engine::Ref<engine::Node> hitsuji_addA;
  // Sheep B answers the button; others switch it off while they need the button.
  bool hitsuji_enable = true;
  bool hitsuji_hukkin_started = false;
  engine::Vec3 position{};
  std::vector<engine::Vec3> paths{{-10.54f, -3.84f, 0}, {-5.3f, -1.39f, 0}};
  engine::Ref<engine::Node> soundObj_loopSound;
  engine::Ref<engine::Node> soundObj_stopSound;
  engine::Vec3 soundObj_endPosition{};
  std::vector<engine::Vec3> soundPosPaths;
  bool done_halfSitUp = false;

  void awake() override;
  void update() override;
  void onDisable() override;

 private:
  void buildWalk();
  void situpRules(engine::AnimationController& sheep, bool held);
};
