#pragma once

namespace engine {
class Node;
class World;
}  // namespace engine

// The game scene's flow through a session, under `parent`:
//   "GameScenes"  (GameScenes, GameSceneSwitcher) with the game-scene nodes, one active at a
//                 time: "PlayScene" (the switcher's first target), "VideoScene" (the end film,
//                 with its cover "EndCover" and the film node "game_last_movie"),
//                 "ScoreScene" (the film's score part, which moves on to the unlock part once
//                 the film has stood still) and "UnlockScene" (asks for the end screen);
//   "ResumeScene" (re-enters the part a stored session stopped at);
//   "EndVideo"    (starts the end film and stops the melt counter).
// Call it once the melt counter's node "game_melt" exists in the scene, which EndVideo stops.
void buildGameFlowNodes(engine::World& world, engine::Node& parent);
