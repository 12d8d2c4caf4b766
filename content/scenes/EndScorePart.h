#pragma once

namespace engine {
class Node;
class World;
}  // namespace engine

// The end film's score part on `canvas`: the session's count, and the bests and totals of the
// progress record with this session counted in the totals, which join the count as the end
// film `film` plays on, on a backdrop that hides the screen behind. Returns the card.
engine::Node& buildScorePart(engine::World& world, engine::Node& canvas, engine::Node& film);

// The hint that holding the button skips the film's long middle, on the film's canvas.
void buildHoldToSkip(engine::World& world, engine::Node& canvas, engine::Node& film);
