#pragma once
// Who comes to see the score in the ending's score part: the buddha when it appeared three
// times in the session, else a UFO, each shaking as it arrives (the buddha with its last
// sound).
namespace engine {
class Node;
class World;
}  // namespace engine

// On the score part's card, over its upper left corner.
void placeEndingVisitor(engine::World& world, engine::Node& scoreCard);
