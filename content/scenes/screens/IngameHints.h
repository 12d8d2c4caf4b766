#pragma once

namespace engine {
class Node;
}

// What the play screen says at the moments that need a word: how to start, how far the next
// film is, and how to pull the otter. Each is a gate node that stays active so its conditions
// keep running, and shows or hides the one child that is seen.
namespace screens {

// At count 0, how to lift the dog, naming the input the game is played with.
void addStartHints(engine::Node& screen);
// Halfway to each film, a badge that pops with a chime beside the count while the count is there.
void addHalfwayCheers(engine::Node& screen);
// While the otter is being pulled, a rocking "hold to pull" over it.
void addPullHint(engine::Node& screen);

}  // namespace screens
