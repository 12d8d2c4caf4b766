#pragma once
#include "engine/core/Math.h"

namespace engine {
class AnimationController;
class Node;
class SpriteRenderer;
class World;
}  // namespace engine

// How a visitor of the picture is drawn and animated: its graph in content/anim, its puppet
// in content/art (the puppet's own state map says which clip draws each state), its place
// under the picture's root and its order among the sprites.
struct VisitorArt {
  const char* graph = nullptr;  // below the content folder; none for a sprite without states
  const char* puppet = nullptr;
  int sortingOrder = 0;
  engine::Vec3 place{};
  float scale = 1;
  const char* look = "base";
};

// Places `node` and gives it the puppet's sprite; with a graph, also the animation controller
// that poses it. A file that cannot be read stops the scene's build with a message naming it.
engine::SpriteRenderer& drawVisitor(engine::World& world, engine::Node& node, const VisitorArt& art);
engine::AnimationController& animateVisitor(engine::World& world, engine::Node& node, const VisitorArt& art);

// The two halves of every visitor's art, for a node its scene code has already placed: the
// graph's animation controller, and the puppet's sprite at `sortingOrder` (the node's own
// sprite if it has one), each file below the content folder ("anim/game_mouse.json").
engine::AnimationController& animateNode(engine::World& world, engine::Node& node, const char* graph);
engine::SpriteRenderer& drawNode(engine::World& world, engine::Node& node, const char* puppet, int sortingOrder);
// Both: the visitor's node made to move and draw, each state drawn by the clip the puppet's
// own states map names.
engine::AnimationController& puppetVisitor(engine::World& world, engine::Node& node, const char* graph,
                                           const char* puppet, int sortingOrder);

// Keeps the node's sprite (drawn already) on sorting layer `layer` (content/scenes/StageArt.h names them) at
// `sortingOrder`: for the views that take over the whole stage, which must stay above every
// character whatever order the characters are given.
void keepOnSortingLayer(engine::Node& node, const char* layer, int sortingOrder);
