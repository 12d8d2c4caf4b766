#pragma once

namespace engine {
class AnimationController;
class Node;
class World;
}  // namespace engine

// A visitor's node made to move and draw: its authored graph (below the content folder) on an
// animation controller, and its puppet on a sprite at `sortingOrder`, each state drawn by the
// clip the puppet's own states map names. A graph or puppet that cannot be loaded throws,
// which stops the scene's build: a broken file is seen at start, not mid-session.
engine::AnimationController& puppetVisitor(engine::World& world, engine::Node& node, const char* graph,
                                           const char* puppet, int sortingOrder);
