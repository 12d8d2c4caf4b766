#pragma once

namespace engine {
class Node;
class World;
}  // namespace engine

namespace flow_nodes {
// Canvas orders in front of the stage: the cover, the film above it, the score part above both.
inline constexpr int kCoverOrder = 10;
inline constexpr int kFilmOrder = 20;
inline constexpr int kScoreOrder = 30;
}  // namespace flow_nodes

// The game scene's flow through a session, under `parent`:
//   "GameScenes"  (GameScenes, GameSceneSwitcher) with the game-scene nodes, one active at a
//                 time, the ending's parts each marking the session's GameScene when shown:
//                 "PlayScene" (the switcher's first target; the caller puts the stage under
//                 it, so it stops once the ending moves on), "VideoScene" (the cover
//                 "EndCover" a resumed film starts behind), "ScoreScene" (EndScore; the film's score part,
//                 which moves on to the unlock part once the film has stood still) and
//                 "UnlockScene" (EndUnlock; asks for the end screen);
//   "game_last_movie" (the end film, outside the game-scene nodes so it plays over the stage
//                 on the way from play; at frame 1013 it hides its picture, and the play and
//                 video parts each move on to the score part from there, "ToScorePart");
//   "ResumeScene" (re-enters the part a stored session stopped at);
//   "EndVideo"    (starts the end film and stops the melt counter).
// Call it once the melt counter's node "game_melt" exists in the scene, which EndVideo stops.
// Returns "PlayScene".
engine::Node& buildGameFlowNodes(engine::World& world, engine::Node& parent);
