#pragma once

namespace engine {
class Node;
}

namespace screens {

// The dog resting in the bottom left corner of `overlay`, built hidden: the screen
// manager shows it over the menus tagged for it, so the dog keeps the player company while
// the game waits.
engine::Node& buildDogFace(engine::Node& overlay);

}  // namespace screens
