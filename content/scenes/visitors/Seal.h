#pragma once

namespace engine {
class Node;
class World;
}  // namespace engine

class ashika_add1_controller;
class ashika_controller;

// The seal's two nodes in the picture: the sliding seal, waiting at the upper right edge for
// the press that starts its slide, and the main seal, which comes in right of its place and
// swims there. `dog` is the node "game_igaguri".
namespace seal_scene {

inline constexpr const char* kSlideGraph = "anim/game_ashika_add1.json";
inline constexpr const char* kSealGraph = "anim/game_ashika.json";
inline constexpr const char* kPuppet = "art/game_ashika.puppet.json";
// The slide passes in front of everybody; the main seal lies behind the dog.
inline constexpr int kSlideOrder = 12;
inline constexpr int kSealOrder = 2;

void build(engine::World& world, ashika_add1_controller& slide, ashika_controller& seal, engine::Node& dog);

}  // namespace seal_scene
