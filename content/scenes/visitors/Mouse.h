#pragma once

namespace engine {
class Node;
class World;
}  // namespace engine

// The mouse's graph and puppet on its node "game_mouse" (drawn in front of the dog it rides).
void buildMouse(engine::World& world, engine::Node& mouse);
