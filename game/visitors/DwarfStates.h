/*
 * Groups state names for the dwarf's rules, much as bird_states does for the bird, but with the
 * game_girl states mixed into several groups. The same group name can therefore hold different
 * states in the two namespaces, and a list must not be swapped for its namesake. The two automatic
 * states stand alone at the end and appear in none of the arrays.
 */
#pragma once
#include <string_view>

// The dog's states the dwarf copies, grouped as its rules test them.
namespace dwarf_states {

// Twice the size of the bird's group of this name: the same three states plus three
// game_girl_hukkin_02-1 ones.
inline constexpr std::string_view kFirstHalf[] = {"hukkin_honban_2-1",     "game_dog_ke1_honban_2-1",
                                                  "game_dog_ke2_honban_2-1", "game_girl_hukkin_02-1",
                                                  "game_girl_hukkin_02-1_ke1", "game_girl_hukkin_02-1_ke2"};
// Includes the go_bark states, which mouse_states keeps in a group of their own. The names are
// irregular: the ke1 and ke2 girl states have "_yuka" where the plain one has not, so they cannot
// be built from a pattern.
inline constexpr std::string_view kClosing[] = {
    "hukkin_off_2",          "game_dog_ke1_hukkin_off_2",         "game_dog_ke2_hukkin_off_2",
    "hukkin_off_2_go_bark",  "game_dog_ke1_hukkin_off_2_go_bark", "game_dog_ke2_hukkin_off_2_go_bark",
    "game_girl_hukkin_01 0", "game_girl_hukkin_01",               "game_girl_hukkin_01_ke1 0",
    "game_girl_hukkin_01_yuka_ke1", "game_girl_hukkin_01_ke2 0",  "game_girl_hukkin_01_yuka_ke2",
    "hukkin_off 0",          "game_dog_ke1_hukkin_off_2 0",       "game_dog_ke2_hukkin_off_2 0"};
inline constexpr std::string_view kElephantEntry[] = {"hukkin_honban_2-1_ele_enter", "game_dog_ke1_honban_2-1_ele_enter",
                                                      "game_dog_ke2_honban_2-1_ele_enter"};
// The bird's kRest and kGirlRest joined, without "stay_auto 0".
inline constexpr std::string_view kRest[] = {"stay",
                                             "game_dog_ke1_stay",
                                             "game_dog_ke2_stay",
                                             "game_girl_hukkin_stay",
                                             "game_girl_hukkin_stay_ke1",
                                             "game_girl_hukkin_stay_ke2"};
// Each variant has two states. The plain second one ends in "_2_2", while those of ke1 and ke2 end
// in " 0".
inline constexpr std::string_view kAdd2[] = {"hukkin_honban_add_2",     "hukkin_honban_add_2_2",
                                             "hukkin_honban_add_2_ke1", "hukkin_honban_add_2_ke1 0",
                                             "hukkin_honban_add_2_ke2", "hukkin_honban_add_2_ke2 0"};
// Here all three second states end in " 0", unlike in kAdd2.
inline constexpr std::string_view kAdd3[] = {"hukkin_honban_add_3",     "hukkin_honban_add_3 0",
                                             "hukkin_honban_add_3_ke1", "hukkin_honban_add_3_ke1 0",
                                             "hukkin_honban_add_3_ke2", "hukkin_honban_add_3_ke2 0"};

// A test against kFirstHalf does not catch this state; the same holds for kLoweringAuto and
// kClosing.
inline constexpr std::string_view kRiseAuto = "hukkin_honban_2-1_auto";
inline constexpr std::string_view kLoweringAuto = "hukkin_off_2_auto";

}  // namespace dwarf_states
