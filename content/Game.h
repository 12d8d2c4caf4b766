#pragma once

namespace engine {
class World;
}

// Puts the game's scenes in the world's build list; the start-up scene is build index 0.
void registerGameScenes(engine::World& world);

// What every host calls before it loads the first scene: the scenes, and the answers the
// headless host may ask of the game.
void setupGame(engine::World& world);
