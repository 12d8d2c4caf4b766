#pragma once
#include <span>
#include <string_view>

// The dog's animation states that the sit-up rules name, grouped as the rules test them.
// Every state exists in three looks (base, ke1, ke2); a group lists each of its states with
// the look it belongs to, so a rule that plays "the same state in the current look" reads
// the look from the state it found.
namespace dog {

enum Look : int { kBase = 0, kKe1 = 1, kKe2 = 2, kNoLook = -1 };

struct LookState {
  std::string_view name;
  Look look;
};
using Group = std::span<const LookState>;

// One state per look, for the rules that play a state of the current look.
struct PerLook {
  std::string_view byLook[3];
  std::string_view operator[](Look look) const { return byLook[look]; }
};

// The look of `state` when it is one of the group, else kNoLook.
constexpr Look lookIn(Group group, std::string_view state) {
  for (const LookState& s : group)
    if (s.name == state) return s.look;
  return kNoLook;
}
constexpr bool isIn(Group group, std::string_view state) { return lookIn(group, state) != kNoLook; }

inline constexpr LookState kPlainStay[] = {{"stay", kBase}, {"game_dog_ke1_stay", kKe1}, {"game_dog_ke2_stay", kKe2}};
inline constexpr LookState kPantingStay[] = {
    {"hukkin_ha_stay", kBase}, {"hukkin_ha_stay_ke1", kKe1}, {"hukkin_ha_stay_ke2", kKe2}};
inline constexpr LookState kGirlStay[] = {
    {"game_girl_hukkin_stay", kBase}, {"game_girl_hukkin_stay_ke1", kKe1}, {"game_girl_hukkin_stay_ke2", kKe2}};
// The nine rest states: plain, panting and girl stay.
inline constexpr LookState kStay[] = {
    {"stay", kBase},           {"game_dog_ke1_stay", kKe1},         {"game_dog_ke2_stay", kKe2},
    {"hukkin_ha_stay", kBase}, {"hukkin_ha_stay_ke1", kKe1},        {"hukkin_ha_stay_ke2", kKe2},
    {"game_girl_hukkin_stay", kBase}, {"game_girl_hukkin_stay_ke1", kKe1}, {"game_girl_hukkin_stay_ke2", kKe2}};
inline constexpr LookState kHeavyRise[] = {
    {"hukkin_honban_omomi", kBase}, {"hukkin_honban_omomi_ke1", kKe1}, {"hukkin_honban_omomi_ke2", kKe2}};
inline constexpr LookState kRise[] = {
    {"hukkin_honban_2-1", kBase}, {"game_dog_ke1_honban_2-1", kKe1}, {"game_dog_ke2_honban_2-1", kKe2}};
inline constexpr LookState kGirlRise[] = {
    {"game_girl_hukkin_02-1", kBase}, {"game_girl_hukkin_02-1_ke1", kKe1}, {"game_girl_hukkin_02-1_ke2", kKe2}};
// The rise rule covers the dog's own rises, the girl rises and only the base heavy rise.
inline constexpr LookState kRiseRule[] = {
    {"hukkin_honban_2-1", kBase},     {"game_dog_ke1_honban_2-1", kKe1},   {"game_dog_ke2_honban_2-1", kKe2},
    {"game_girl_hukkin_02-1", kBase}, {"game_girl_hukkin_02-1_ke1", kKe1}, {"game_girl_hukkin_02-1_ke2", kKe2},
    {"hukkin_honban_omomi", kBase}};
// The rises that may go on to the top while a girl window is closing.
inline constexpr LookState kOwnRise[] = {{"hukkin_honban_2-1", kBase},
                                         {"game_dog_ke1_honban_2-1", kKe1},
                                         {"game_dog_ke2_honban_2-1", kKe2},
                                         {"hukkin_honban_omomi", kBase}};
inline constexpr LookState kTop[] = {
    {"hukkin_honban_2-2", kBase}, {"game_dog_ke1_honban_2-2", kKe1}, {"game_dog_ke2_honban_2-2", kKe2}};
inline constexpr LookState kLowering[] = {
    {"hukkin_off_2", kBase}, {"game_dog_ke1_hukkin_off_2", kKe1}, {"game_dog_ke2_hukkin_off_2", kKe2}};
inline constexpr LookState kLoweringEnd[] = {{"hukkin_off_honban_2_end", kBase},
                                             {"game_dog_ke1_hukkin_off_2_end", kKe1},
                                             {"game_dog_ke2_hukkin_off_2_end", kKe2}};
inline constexpr LookState kGirlStart[] = {
    {"game_girl_hukkin_01", kBase}, {"game_girl_hukkin_01_ke1", kKe1}, {"game_girl_hukkin_01_ke2", kKe2}};
inline constexpr LookState kGirlSitup[] = {
    {"game_girl_hukkin_03", kBase}, {"game_girl_hukkin_03_ke1", kKe1}, {"game_girl_hukkin_03_ke2", kKe2}};
// Girl sit-up and girl sit-up loop together.
inline constexpr LookState kGirlSitupAny[] = {
    {"game_girl_hukkin_03", kBase},      {"game_girl_hukkin_03_ke1", kKe1},      {"game_girl_hukkin_03_ke2", kKe2},
    {"game_girl_hukkin_03_loop", kBase}, {"game_girl_hukkin_03_ke1_loop", kKe1}, {"game_girl_hukkin_03_ke2_loop", kKe2}};

inline constexpr LookState kElephantEnter[] = {{"hukkin_honban_2-1_ele_enter", kBase},
                                               {"game_dog_ke1_honban_2-1_ele_enter", kKe1},
                                               {"game_dog_ke2_honban_2-1_ele_enter", kKe2}};
inline constexpr LookState kElephantLoop[] = {{"hukkin_honban_2-1_ele_loop", kBase},
                                              {"game_dog_ke1_honban_2-1_ele_loop", kKe1},
                                              {"game_dog_ke2_honban_2-1_ele_loop", kKe2}};
inline constexpr LookState kElephantPush[] = {{"hukkin_honban_2-1_ele_push", kBase},
                                              {"game_dog_ke1_honban_2-1_ele_push", kKe1},
                                              {"game_dog_ke2_honban_2-1_ele_push", kKe2}};
inline constexpr LookState kElephantStrongLoop[] = {{"hukkin_honban_2-1_ele_loop_strong", kBase},
                                                    {"game_dog_ke1_ele_loop_strong", kKe1},
                                                    {"game_dog_ke2_ele_loop_strong", kKe2}};
inline constexpr LookState kElephantExhaling[] = {{"hukkin_honban_2-1_ele_exhaling", kBase},
                                                  {"game_dog_ke1_ele_exhaling", kKe1},
                                                  {"game_dog_ke2_ele_exhaling", kKe2}};
// Where the dog is drawn in front of the elephant: loop, push, transition and exhaling in
// every look, and the automatic-mode loop.
inline constexpr LookState kInFrontOfElephant[] = {
    {"hukkin_honban_2-1_ele_loop", kBase},       {"game_dog_ke1_honban_2-1_ele_loop", kKe1},
    {"game_dog_ke2_honban_2-1_ele_loop", kKe2},  {"hukkin_honban_2-1_ele_push", kBase},
    {"game_dog_ke1_honban_2-1_ele_push", kKe1},  {"game_dog_ke2_honban_2-1_ele_push", kKe2},
    {"hukkin_honban_2-1_ele_transition", kBase}, {"game_dog_ke1_ele_transition", kKe1},
    {"game_dog_ke2_ele_transition", kKe2},       {"hukkin_honban_2-1_ele_exhaling", kBase},
    {"game_dog_ke1_ele_exhaling", kKe1},         {"game_dog_ke2_ele_exhaling", kKe2},
    {"hukkin_ele_loop_auto", kBase}};
inline constexpr LookState kHold2[] = {{"hukkin_honban_add_2", kBase},      {"hukkin_honban_add_2_2", kBase},
                                       {"hukkin_honban_add_2_ke1", kKe1},   {"hukkin_honban_add_2_ke1 0", kKe1},
                                       {"hukkin_honban_add_2_ke2", kKe2},   {"hukkin_honban_add_2_ke2 0", kKe2}};
inline constexpr LookState kHold3[] = {{"hukkin_honban_add_3", kBase},      {"hukkin_honban_add_3 0", kBase},
                                       {"hukkin_honban_add_3_ke1", kKe1},   {"hukkin_honban_add_3_ke1 0", kKe1},
                                       {"hukkin_honban_add_3_ke2", kKe2},   {"hukkin_honban_add_3_ke2 0", kKe2}};

// The rises whose 55 % mark sounds the effort voice, in both modes.
inline constexpr LookState kVoiceRise[] = {
    {"hukkin_honban_2-1", kBase},     {"game_dog_ke1_honban_2-1", kKe1},   {"game_dog_ke2_honban_2-1", kKe2},
    {"game_girl_hukkin_02-1", kBase}, {"game_girl_hukkin_02-1_ke1", kKe1}, {"game_girl_hukkin_02-1_ke2", kKe2},
    {"hukkin_honban_2-1_auto", kBase}};

inline constexpr PerLook kPantingStayOf{{"hukkin_ha_stay", "hukkin_ha_stay_ke1", "hukkin_ha_stay_ke2"}};
inline constexpr PerLook kLoweringOf{{"hukkin_off_2", "game_dog_ke1_hukkin_off_2", "game_dog_ke2_hukkin_off_2"}};
inline constexpr PerLook kElephantTransitionOf{
    {"hukkin_honban_2-1_ele_transition", "game_dog_ke1_ele_transition", "game_dog_ke2_ele_transition"}};
inline constexpr PerLook kHold2SecondOf{
    {"hukkin_honban_add_2_2", "hukkin_honban_add_2_ke1 0", "hukkin_honban_add_2_ke2 0"}};
inline constexpr PerLook kHold3SecondOf{
    {"hukkin_honban_add_3 0", "hukkin_honban_add_3_ke1 0", "hukkin_honban_add_3_ke2 0"}};
inline constexpr PerLook kPlainStayOf{{"stay", "game_dog_ke1_stay", "game_dog_ke2_stay"}};

}  // namespace dog
