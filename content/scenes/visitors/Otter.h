#pragma once

namespace engine {
class AnimationController;
class Node;
class World;
}  // namespace engine
class game_200_movie_controller;

// The otter: its node's graph, puppet and rules, and the pull gauge on its own canvas.
// Returns the otter's controller.
engine::AnimationController& buildOtter(engine::World& world, engine::Node& otter);

// The close-up after the film at 200: a node under `parent` (hidden until the film hands over
// to it) that covers the screen. It switches the same visitors into automatic mode as the
// film's own fallback does, so it takes them from the film's watcher, and sheep B's
// controller besides; the watcher is pointed at it.
void buildOtterCloseup(engine::World& world, engine::Node* parent, engine::Node& dog, game_200_movie_controller& film200,
                       engine::AnimationController* sheepB);
