#pragma once
#include <initializer_list>

namespace engine {
class Node;
}

namespace screens {

// A "?" toggle at the right end of a menu card's `heading` that opens and closes a panel of
// how the game is played over the card below `top` (units from the card's top edge); the
// `covered` rows take no input while it shows. Leaving `screen` closes the panel, so the menu
// always opens with it closed. Returns the toggle.
engine::Node& addHowToPlay(engine::Node& screen, engine::Node& card, engine::Node& heading, float top,
                           std::initializer_list<engine::Node*> covered);

}  // namespace screens
