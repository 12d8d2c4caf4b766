#pragma once
// The melt counter's data, as the schedule and the roster switch it. Its rules (the idle
// time, the melt film, the melted dog) are still to come.
#include <cstdint>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class MeltCount : public engine::Component {
  CP_COMPONENT(MeltCount)

 public:
  enum class State : std::int32_t { Ready = 0, WaitingForVideo = 1, Melted = 2 };

  engine::Ref<engine::Node> game_melt_movie;
  engine::Ref<engine::Node> igaguri;
  engine::Ref<engine::Node> hitsujiB;
  engine::Ref<engine::Node> bird_poop_1;
  engine::Ref<engine::Node> bird_poop_2;
  engine::Ref<engine::AnimationController> hotoke;
  float count = 0;  // idle time, seconds
  State state = State::Ready;
  // The idle count may run: the opposite of the pause flag, and true once the count is above 0.
  bool meltCountEnable = false;
  float meltWaitCount = 30;
  bool reset = false;
};
