#pragma once
// The melt counter, on the melt node: it measures how long the player has left the button
// alone (between counts 10 and 199, outside the buddha's visit) and, after meltWaitCount
// seconds, shows the melt film; once the film is prepared it takes the button from the dog
// and sheep B and clears the bird's droppings. game_melt2_controller hands the button back
// (state Ready) when the dog has been tapped back into shape; enabling the counter again
// clears the idle time and hides the film.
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
  bool reset = false;  // clear the idle time and return to Ready; set each time it is enabled

  void onEnable() override { reset = true; }
  void update() override;

 private:
  State next();
  bool idleMayGrow() const;
  void enter(State n);
};
