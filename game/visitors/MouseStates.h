/*
 * Groups state names for the mouse's rules, with finer divisions than the bird's or dwarf's lists.
 * Some groups overlap, so where a rule tests several of them the order of the tests can decide the
 * outcome. Automatic states are treated in two ways: some sit inside the arrays next to their
 * ordinary counterparts, while the two at the end stand alone and need a test of their own.
 */
#pragma once
#include <string_view>

// The dog's states the mouse reacts to, grouped as its rules test them.
namespace mouse_states {

// The automatic version is not in here but in kStrongSprayAuto.
inline constexpr std::string_view kStrongSpray[] = {"hukkin_honban_2-1_ele_loop_strong", "game_dog_ke1_ele_loop_strong",
                                                    "game_dog_ke2_ele_loop_strong"};
// Unlike the first-half groups of the bird and dwarf, this one includes the automatic rise, so one
// test covers both modes.
inline constexpr std::string_view kFirstRise[] = {"hukkin_honban_2-1",        "game_dog_ke1_honban_2-1",
                                                  "game_dog_ke2_honban_2-1",  "hukkin_honban_2-1_auto",
                                                  "game_girl_hukkin_02-1",    "game_girl_hukkin_02-1_ke1",
                                                  "game_girl_hukkin_02-1_ke2"};
// Has the automatic state but no girl states.
inline constexpr std::string_view kSecondRise[] = {"hukkin_honban_2-2", "game_dog_ke1_honban_2-2", "game_dog_ke2_honban_2-2",
                                                   "hukkin_honban_2-2_auto"};
inline constexpr std::string_view kGirlThirdRise[] = {"game_girl_hukkin_03", "game_girl_hukkin_03_ke1",
                                                      "game_girl_hukkin_03_ke2"};
// The dwarf's kClosing without its three go_bark states and with the automatic lowering added. A
// change to the shared names has to be made in both lists.
inline constexpr std::string_view kLyingBack[] = {
    "hukkin_off_2",          "game_dog_ke1_hukkin_off_2",    "game_dog_ke2_hukkin_off_2",
    "hukkin_off_2_auto",     "game_girl_hukkin_01 0",        "game_girl_hukkin_01",
    "game_girl_hukkin_01_ke1 0", "game_girl_hukkin_01_yuka_ke1", "game_girl_hukkin_01_ke2 0",
    "game_girl_hukkin_01_yuka_ke2", "hukkin_off 0",          "game_dog_ke1_hukkin_off_2 0",
    "game_dog_ke2_hukkin_off_2 0"};
// Holds the same six names as kAdd2 in dwarf_states, and the next group the same six as kAdd3; the
// copies are independent and have to be kept in step by hand.
inline constexpr std::string_view kSecondAddedStage[] = {"hukkin_honban_add_2",     "hukkin_honban_add_2_2",
                                                         "hukkin_honban_add_2_ke1", "hukkin_honban_add_2_ke1 0",
                                                         "hukkin_honban_add_2_ke2", "hukkin_honban_add_2_ke2 0"};
inline constexpr std::string_view kThirdAddedStage[] = {"hukkin_honban_add_3",     "hukkin_honban_add_3 0",
                                                        "hukkin_honban_add_3_ke1", "hukkin_honban_add_3_ke1 0",
                                                        "hukkin_honban_add_3_ke2", "hukkin_honban_add_3_ke2 0"};
// Separate from kLyingBack, so a rule can treat a lowering that leads to a bark differently.
inline constexpr std::string_view kGoingToBark[] = {"hukkin_off_2_go_bark", "game_dog_ke1_hukkin_off_2_go_bark",
                                                    "game_dog_ke2_hukkin_off_2_go_bark"};
// The bird's kDropMoment plus the two automatic end states. It contains all of kBarking, so a bark
// also passes as landed; a rule for barks alone has to test kBarking.
inline constexpr std::string_view kLanded[] = {"hukkin_off_honban_2_end",
                                               "game_dog_ke1_hukkin_off_2_end",
                                               "game_dog_ke2_hukkin_off_2_end",
                                               "hukkin_off_honban_2_end_auto",
                                               "hukkin_off_honban_2_end_auto_water",
                                               "game_dog_bark",
                                               "game_dog_bark_ke1",
                                               "game_dog_bark_ke2"};
// Three of these four also appear in kLyingBack; only "game_girl_hukkin_01_yuka" is unique to this
// group.
inline constexpr std::string_view kGirlFloor[] = {"game_girl_hukkin_01_yuka", "game_girl_hukkin_01_yuka_ke1",
                                                  "game_girl_hukkin_01_yuka_ke2", "game_girl_hukkin_01"};
inline constexpr std::string_view kBarking[] = {"game_dog_bark", "game_dog_bark_ke1", "game_dog_bark_ke2"};

inline constexpr std::string_view kStrongSprayAuto = "hukkin_honban_2-1_ele_loop_strong_auto";
inline constexpr std::string_view kBearAuto = "game_bear_igaguri_01_auto";

}  // namespace mouse_states
