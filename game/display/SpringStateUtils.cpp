/*
 * Each Step saves the current position and velocity as the previous ones, turns the spring's pull
 * into an acceleration and has BodySimulation integrate it. Interpolate blends the two stored
 * positions, so a drawn value trails the newest step by up to one dt. Step reads targetPos and
 * leaves it unchanged.
 */
#include "game/display/SpringStateUtils.h"

#include "game/display/BodySimulation.h"
#include "game/display/SpringUtils.h"

void SpringStateUtils::Step(SpringState1D& state, const SpringSettings& settings, float dt) {
  // Must come before Integrate, which advances position and velocity in place: saved afterwards,
  // both ends would be equal and the drawn motion would jump from step to step.
  state.prevPosition = state.position;
  state.prevVelocity = state.velocity;
  const float acceleration = SpringUtils::GetAcceleration1(settings, state.position, state.velocity, state.targetPos, 1);
  BodySimulation::Integrate(state.position, state.velocity, acceleration, 0, dt);
}

void SpringStateUtils::Step(SpringState2D& state, const SpringSettings& settings, float dt) {
  state.prevPosition = state.position;
  state.prevVelocity = state.velocity;
  const engine::Vec2 acceleration =
      SpringUtils::GetAcceleration2(settings, state.position, state.velocity, state.targetPos, 1);
  BodySimulation::Integrate(state.position, state.velocity, acceleration, 0, dt);
}

float SpringStateUtils::Interpolate(const SpringState1D& state, float lerp) {
  // From 2 to 4, a lerp of 0.25 gives 2.5, and a lerp of 1.5 is clamped and gives 4.
  return state.prevPosition + engine::clamp01(lerp) * (state.position - state.prevPosition);
}

engine::Vec2 SpringStateUtils::Interpolate(const SpringState2D& state, float lerp) {
  return state.prevPosition + (state.position - state.prevPosition) * engine::clamp01(lerp);
}

void SpringStateUtils::ResetAtPosition(SpringState1D& state, float resetPos) {
  state.position = resetPos;
  state.velocity = 0;
  // With both ends equal, Interpolate returns resetPos for any lerp until the next Step.
  state.prevPosition = resetPos;
  state.prevVelocity = 0;
}

void SpringStateUtils::ResetAtPosition(SpringState2D& state, engine::Vec2 resetPos) {
  state.position = resetPos;
  state.velocity = {};
  state.prevPosition = resetPos;
  state.prevVelocity = {};
}
