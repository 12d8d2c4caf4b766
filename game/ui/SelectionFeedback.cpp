/*
 * Scales the node by a sine wave whose strength is a spring's position: update() aims the spring
 * at 1 or 0, steps it in fixed slices and blends between steps for the frame.
 */
#include "game/ui/SelectionFeedback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/display/SpringStateUtils.h"

void SelectionFeedback::update() {
  const auto* events = world().tryService<engine::ui::EventSystem>();
  springState.targetPos = events && events->currentSelected() == &node() ? 1.0f : 0.0f;
  const engine::Time& time = world().time();
  fixedUpdate.PrepareStep(time.unscaledTime, time.fixedDeltaTime);
  while (fixedUpdate.DoStep()) SpringStateUtils::Step(springState, settings, fixedUpdate.deltaTime);
  // The share of a step that has passed since the last one: 0.005 s into a 0.02 s step gives 0.25.
  const float lerp = fixedUpdate.deltaTime > 0
                         ? std::clamp((fixedUpdate.time - fixedUpdate.fixedTime) / fixedUpdate.deltaTime, 0.0f, 1.0f)
                         : 0.0f;
  const float p = SpringStateUtils::Interpolate(springState, lerp);
  // With the default amplitude the scale swings between 0.98 and 1.02 at p = 1 and rests at 1 at p
  // = 0.
  const float s = 1 + amplitude * std::sin(2 * std::numbers::pi_v<float> * frequency * time.unscaledTime) * p;
  node().localScale = {s, s, s};
}
