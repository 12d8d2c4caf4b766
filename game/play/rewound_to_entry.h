#pragma once
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/anim/StateHook.h"

// A state that a rule plays backward (a negative speed) hands over to its graph's entry state
// once it has passed its start, so the next forward play begins from the start again instead
// of first winding back up from below 0. Graph transitions only look forward in time, so the
// way back sits here.
class rewound_to_entry : public engine::StateHook {
 public:
  void onStateUpdate(engine::AnimationController& controller, const engine::AnimationStateInfo& state, int) override {
    if (state.normalizedTime < 0) {
      const engine::AnimationGraph& graph = controller.graph();
      controller.play(graph.states()[static_cast<std::size_t>(graph.entryState())].name);
    }
  }
};
