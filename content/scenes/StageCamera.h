#pragma once

namespace engine {
class Node;
class Scene;
class World;
}  // namespace engine

// The stage camera's framing and aspect: closer on phones, eased by the count from the start
// to the end framing, a spring towards the wanted framing, and the picture kept between 5:4 and
// 2.2:1 with bars (drawn by a second camera) outside that range.
void frameStageCamera(engine::World& world, engine::Node& camera);
