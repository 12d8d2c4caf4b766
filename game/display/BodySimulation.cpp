/*
 * Advances a position and its velocity by one time step, with the two axes of a vector handled
 * independently.
 */
#include "game/display/BodySimulation.h"

#include <cmath>

void BodySimulation::Integrate(float& position, float& velocity, float acceleration, float drag, float dt) {
  // The exponential keeps the drag factor positive at any step length: drag 2 over 0.5 s leaves
  // about 37% of the velocity.
  velocity = (velocity + acceleration * dt) * std::exp(-drag * dt);
  position = position + velocity * dt;
}

void BodySimulation::Integrate(engine::Vec2& position, engine::Vec2& velocity, engine::Vec2 acceleration, float drag,
                               float dt) {
  Integrate(position.x, velocity.x, acceleration.x, drag, dt);
  Integrate(position.y, velocity.y, acceleration.y, drag, dt);
}
