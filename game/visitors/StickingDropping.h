#pragma once
#include <string_view>

namespace engine {
class AnimationController;
}

// A dropping stuck to the dog or to sheep B follows the player's sit-ups with its own small
// cycle (rest, rise, lowering) driven by the same button, and rises with the dog's automatic
// sit-up. Both droppings share these steps; they differ in their rise state and in whether a
// heavy rise exists.
namespace sticking_dropping {

struct Variant {
  std::string_view rise;   // "birdpoop2_2-1" or "birdpoop2_2-1_hitsuji"
  bool heavy;              // a press during the dog's heavy sit-ups starts "birdpoop2_2-1_omomi"
};
inline constexpr Variant kOnDog{"birdpoop2_2-1", true};
inline constexpr Variant kOnSheep{"birdpoop2_2-1_hitsuji", false};

// One frame of the steps. `dogHeavy` is the dog's hukkin_02.omomi_state.
void followTheButton(engine::AnimationController& own, const Variant& variant, std::string_view dogState,
                     bool dogHeavy);

}  // namespace sticking_dropping
