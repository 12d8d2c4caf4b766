/*
 * Names the animation states in groups, so that a rule can test for a whole group instead of
 * repeating the strings. A group usually lists a plain state with its ke1 and ke2 variants, and a
 * state may belong to several groups. The automatic states at the end are single names that none
 * of the arrays contain, so a rule covering them has to test them separately.
 */
#pragma once
#include <string_view>

// The dog's states the bird and its droppings react to, grouped as their rules test them.
namespace bird_states {

// These names begin with the kFirstHalf names, so states have to be compared whole; a prefix test
// would take an elephant entry for a plain first half.
inline constexpr std::string_view kElephantEntry[] = {"hukkin_honban_2-1_ele_enter", "game_dog_ke1_honban_2-1_ele_enter",
                                                      "game_dog_ke2_honban_2-1_ele_enter"};
inline constexpr std::string_view kElephantSpray[] = {"hukkin_honban_2-1_ele_exhaling", "game_dog_ke1_ele_exhaling",
                                                      "game_dog_ke2_ele_exhaling"};
// Joins the three end states with the three barks, so either kind counts as the moment.
inline constexpr std::string_view kDropMoment[] = {"hukkin_off_honban_2_end", "game_dog_ke1_hukkin_off_2_end",
                                                   "game_dog_ke2_hukkin_off_2_end", "game_dog_bark",
                                                   "game_dog_bark_ke1", "game_dog_bark_ke2"};
inline constexpr std::string_view kFirstHalf[] = {"hukkin_honban_2-1", "game_dog_ke1_honban_2-1", "game_dog_ke2_honban_2-1"};
inline constexpr std::string_view kSecondHalf[] = {"hukkin_honban_2-2", "game_dog_ke1_honban_2-2", "game_dog_ke2_honban_2-2"};
// The automatic entry carries the suffix " 0"; plain "stay_auto", the state enterStage starts on
// the dog, is a different name and is not listed.
inline constexpr std::string_view kRest[] = {"stay", "game_dog_ke1_stay", "game_dog_ke2_stay", "stay_auto 0"};
// Kept apart from kRest, whereas dwarf_states puts the girl's rest states into its own kRest.
inline constexpr std::string_view kGirlRest[] = {"game_girl_hukkin_stay", "game_girl_hukkin_stay_ke1",
                                                 "game_girl_hukkin_stay_ke2"};
// The second half states and the barks.
inline constexpr std::string_view kFade[] = {"hukkin_honban_2-2", "game_dog_ke1_honban_2-2", "game_dog_ke2_honban_2-2",
                                             "game_dog_bark",     "game_dog_bark_ke1",       "game_dog_bark_ke2"};
// Four states per row: the plain ones, then ke1, then ke2 in the same order.
inline constexpr std::string_view kPause[] = {
    "hukkin_ha",     "game_bear_igaguri_01",     "game_bear_igaguri_02",     "game_bear_igaguri_03",
    "hukkin_ha_ke1", "game_bear_igaguri_01_ke1", "game_bear_igaguri_02_ke1", "game_bear_igaguri_03_ke1",
    "hukkin_ha_ke2", "game_bear_igaguri_01_ke2", "game_bear_igaguri_02_ke2", "game_bear_igaguri_03_ke2"};

inline constexpr std::string_view kLoweringAuto = "hukkin_off_2_auto";
inline constexpr std::string_view kRiseAuto = "hukkin_honban_2-1_auto";
inline constexpr std::string_view kTopAuto = "hukkin_honban_2-2_auto";

}  // namespace bird_states
