#pragma once
#include "game/play/DogStates.h"

// The dog's states that only the count schedule tests or plays, beside the sit-up groups.
namespace dog {

inline constexpr LookState kHa[] = {{"hukkin_ha", kBase}, {"hukkin_ha_ke1", kKe1}, {"hukkin_ha_ke2", kKe2}};
inline constexpr LookState kBearEnd[] = {
    {"game_bear_igaguri_03", kBase}, {"game_bear_igaguri_03_ke1", kKe1}, {"game_bear_igaguri_03_ke2", kKe2}};
// The girl start states' second halves, from which a joint sit-up starts again.
inline constexpr LookState kGirlRestart[] = {{"game_girl_hukkin_01 0", kBase},
                                             {"game_girl_hukkin_01_ke1 0", kKe1},
                                             {"game_girl_hukkin_01_ke2 0", kKe2}};
inline constexpr LookState kOffRest[] = {
    {"hukkin_off 0", kBase}, {"game_dog_ke1_hukkin_off_2 0", kKe1}, {"game_dog_ke2_hukkin_off_2 0", kKe2}};

inline constexpr PerLook kGirlSitupLoopOf{
    {"game_girl_hukkin_03_loop", "game_girl_hukkin_03_ke1_loop", "game_girl_hukkin_03_ke2_loop"}};
inline constexpr PerLook kGoToVisionOf{{"hukkin_GoToVision", "hukkin_GoToVision_ke1", "hukkin_GoToVision_ke2"}};

// Automatic mode.
inline constexpr std::string_view kStayAuto = "stay_auto";
inline constexpr std::string_view kElephantLoopAuto = "hukkin_ele_loop_auto";
inline constexpr std::string_view kElephantTransitionAuto = "hukkin_honban_2-1_ele_transition_auto";
inline constexpr std::string_view kElephantStrongLoopAuto = "hukkin_honban_2-1_ele_loop_strong_auto";
inline constexpr std::string_view kElephantExhalingAuto = "hukkin_honban_2-1_ele_exhaling_autoMode";
inline constexpr std::string_view kElephantExitAuto = "hukkin_ele_exit_auto";

}  // namespace dog
