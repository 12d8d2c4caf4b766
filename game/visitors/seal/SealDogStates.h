#pragma once
#include <string_view>

#include "game/visitors/StateNames.h"

// The dog's states the main seal follows: at a top (or late in the girl's sit-up) it starts
// its own exercise, at a landing or a bark (or late in a lowering) it plays it back.
namespace seal_dog_states {

using state_names::isAny;

inline constexpr std::string_view kTrigger[] = {
    "hukkin_honban_2-2",         "hukkin_off_2",        "game_dog_ke1_honban_2-2", "game_dog_ke1_hukkin_off_2",
    "game_dog_ke2_honban_2-2",   "game_dog_ke2_hukkin_off_2", "hukkin_honban_2-2_auto"};
inline constexpr std::string_view kGirlTrigger[] = {"game_girl_hukkin_03", "game_girl_hukkin_03_ke1",
                                                    "game_girl_hukkin_03_ke2"};
inline constexpr std::string_view kReverse[] = {
    "hukkin_off_honban_2_end",      "game_dog_ke1_hukkin_off_2_end",      "game_dog_ke2_hukkin_off_2_end",
    "hukkin_off_honban_2_end_auto", "hukkin_off_honban_2_end_auto_water", "game_dog_bark",
    "game_dog_bark_ke1",            "game_dog_bark_ke2",                  "game_girl_hukkin_01_yuka",
    "game_girl_hukkin_01_yuka_ke1", "game_girl_hukkin_01_yuka_ke2"};
// Names ending in a blank and "0" are states of their own.
inline constexpr std::string_view kLateReverse[] = {
    "game_girl_hukkin_01",     "game_girl_hukkin_01 0",     "hukkin_off 0",
    "game_girl_hukkin_01_ke1", "game_girl_hukkin_01_ke1 0", "game_dog_ke1_hukkin_off_2 0",
    "game_girl_hukkin_01_ke2", "game_girl_hukkin_01_ke2 0", "game_dog_ke2_hukkin_off_2 0"};

}  // namespace seal_dog_states
