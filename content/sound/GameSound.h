#pragma once

namespace engine {
class Node;
class Scene;
class World;
}  // namespace engine

class Sounds;

// What the game's sound needs before the first scene loads: the sound hooks registered for
// the animation graphs, their links into play and visitors, the mixer, and the recipes
// rendered (so a broken recipe stops start-up, and rendering is not left to the first reset).
void setupGameSound(engine::World& world);

// The node carrying the sound registry, its template set; the start-up screen fills it with
// ResetAll.
Sounds& buildSoundsNode(engine::World& world, engine::Scene& scene, engine::Node* parent = nullptr);

// The node that keeps the mix: the processing block for the platform, the pause and film
// snapshots following the screen flags, and the player's volume and mute on the master.
void buildMixNode(engine::World& world, engine::Scene& scene);
