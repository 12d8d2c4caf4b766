#pragma once
#include "game/play/DogStates.h"
#include "game/play/ScheduleStates.h"

// The dog's states that only the visitors test, beside the sit-up and schedule groups. Each
// holds the state in its three looks: a visitor reacts to the dog in any look.
namespace dog {

inline constexpr LookState kBearStart[] = {
    {"game_bear_igaguri_01", kBase}, {"game_bear_igaguri_01_ke1", kKe1}, {"game_bear_igaguri_01_ke2", kKe2}};
inline constexpr LookState kBark[] = {{"game_dog_bark", kBase}, {"game_dog_bark_ke1", kKe1}, {"game_dog_bark_ke2", kKe2}};

}  // namespace dog
