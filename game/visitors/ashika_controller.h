#pragma once
// The main seal's data, as the schedule and the dog vision read and write it. Its rules (the
// swim to its place, following the dog) are still to come; the node draws nothing yet.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class ashika_controller : public engine::Component {
  CP_COMPONENT(ashika_controller)

 public:
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> hukkin;  // the dog's
  engine::Ref<engine::Node> ashika;                 // the transform that swims
  engine::Ref<engine::Node> dwarf;
  // The dwarf belongs to the session and has not been shown yet; written by the roster.
  bool dwarf_bool = false;
  bool ashika_getReady = false;
  engine::Vec3 position{};
  engine::Vec3 GoalPos{};
  bool start_moving_bool = false;
  bool stop_moving_bool = false;
  // Set by the schedule when it zooms into the dog vision: halt the swim and its loop.
  bool zoom_bool = false;
  engine::Ref<engine::Node> soundObj;
};
