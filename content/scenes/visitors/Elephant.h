#pragma once

class elephant_FScontroller;

namespace engine {
class Node;
class World;
}  // namespace engine

// The elephant on its node "game_elephant": its graph and puppet, its footsteps (the approach
// heard before it is seen) and the clip events of its steps and its spray. The caller links
// the returned footstep controller to the melt counter's node.
elephant_FScontroller& buildElephant(engine::World& world, engine::Node& elephant);
