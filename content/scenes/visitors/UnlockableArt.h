#pragma once
#include <string_view>

namespace engine {
class AnimationController;
class Node;
class SpriteRenderer;
class World;
}  // namespace engine

// A visitor's authored look and motion: its graph from content/anim and its puppet from
// content/art, both loaded strictly (a fault in either stops the scene's build).
namespace unlockable_art {

// `graph` below the content folder ("anim/game_mouse.json").
engine::AnimationController& animate(engine::World& world, engine::Node& node, std::string_view graph);
// `puppet` below the content folder ("art/game_mouse.puppet.json"); each state draws the clip
// of its name or the one the puppet's state map names.
engine::SpriteRenderer& draw(engine::World& world, engine::Node& node, std::string_view puppet, int sortingOrder);

}  // namespace unlockable_art
