#pragma once
// The visitors' own steps into automatic mode, the same wherever the mode starts (the end of
// the 200 film, the end of the otter close-up, the schedule past 200): each shows the
// visitor's node if it is hidden and switches the visitor to its automatic loop.
class hukkin;
namespace engine {
class Node;
}

namespace automatic_mode {

void enterElephant(engine::Node& elephant);
// Hides the bird's droppings (its children) and lets it enter again in its loop.
void enterBird(engine::Node& bird);
void enterMouse(engine::Node& mouse);
void enterDwarf(engine::Node& dwarf);

// The unlockable visitors that belong to the session: the elephant, bird and mouse as the
// schedule's roster says, the dwarf once it has been enabled. Missing nodes are skipped.
void enterRoster(const hukkin* schedule, engine::Node* elephant, engine::Node* bird, engine::Node* mouse,
                 engine::Node* dwarf);

}  // namespace automatic_mode
