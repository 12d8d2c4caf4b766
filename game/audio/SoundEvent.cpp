/*
 * Translates sound events to text and back, using one constant table of events and names. The list
 * of all events, the name lookup and the parser all read that table, so an event counts as known
 * exactly when it has a row there. Lookups walk the table from the start, and numbers without a
 * row are handled separately: the parser rejects them, while the label shows them as digits.
 */
#include "game/audio/SoundEvent.h"

#include <charconv>

namespace {
// The name is the exact text the parser compares, case included: "menu_Back" is found, "menu_back"
// is not.
struct Named {
  SoundEvent event;
  std::string_view name;
};
// A new event needs a row here as well as its enumerator. Without one it is left out of
// allSoundEvents, so AudioSourceManager does not report its missing source, its label is a bare
// number and its name cannot be parsed. The order of the rows is the order of allSoundEvents, and
// so of those log lines.
constexpr Named kEvents[] = {
    {SoundEvent::ashika_loop, "ashika_loop"},
    {SoundEvent::ashika_loop_up, "ashika_loop_up"},
    {SoundEvent::bear, "bear"},
    {SoundEvent::bird_flap_0, "bird_flap_0"},
    {SoundEvent::bird_flap_1, "bird_flap_1"},
    {SoundEvent::bird_flap_2, "bird_flap_2"},
    {SoundEvent::bird_flap_3, "bird_flap_3"},
    {SoundEvent::bird_enter, "bird_enter"},
    {SoundEvent::bird_exit, "bird_exit"},
    {SoundEvent::bird_poop_drop, "bird_poop_drop"},
    {SoundEvent::bird_poop_hit, "bird_poop_hit"},
    {SoundEvent::bird_poop_dog_fukkin, "bird_poop_dog_fukkin"},
    {SoundEvent::dog_add_0, "dog_add_0"},
    {SoundEvent::dog_add_1, "dog_add_1"},
    {SoundEvent::dog_vision_breath_air_loop, "dog_vision_breath_air_loop"},
    {SoundEvent::dwarf_fs_walk, "dwarf_fs_walk"},
    {SoundEvent::dwarf_koshi_loop, "dwarf_koshi_loop"},
    {SoundEvent::dwarf_laugh_loop_1, "dwarf_laugh_loop_1"},
    {SoundEvent::dwarf_laugh_loop_2, "dwarf_laugh_loop_2"},
    {SoundEvent::dwarf_step_0, "dwarf_step_0"},
    {SoundEvent::dwarf_step_1, "dwarf_step_1"},
    {SoundEvent::dwarf_step_2, "dwarf_step_2"},
    {SoundEvent::dwarf_step_3, "dwarf_step_3"},
    {SoundEvent::elephant_footstep_pre, "elephant_footstep_pre"},
    {SoundEvent::elephant_slurp, "elephant_slurp"},
    {SoundEvent::elephant_slurp_loop, "elephant_slurp_loop"},
    {SoundEvent::elephant_spit_out, "elephant_spit_out"},
    {SoundEvent::elephant_footstep_1, "elephant_footstep_1"},
    {SoundEvent::elephant_footstep_2, "elephant_footstep_2"},
    {SoundEvent::elephant_footstep_3, "elephant_footstep_3"},
    {SoundEvent::flower, "flower"},
    {SoundEvent::girl_loop, "girl_loop"},
    {SoundEvent::girl_clap, "girl_clap"},
    {SoundEvent::girl_rustle_loop, "girl_rustle_loop"},
    {SoundEvent::ha_loop, "ha_loop"},
    {SoundEvent::hitsuji_loop, "hitsuji_loop"},
    {SoundEvent::hitsuji_stop, "hitsuji_stop"},
    {SoundEvent::hitsuji_in, "hitsuji_in"},
    {SoundEvent::hitsuji_out, "hitsuji_out"},
    {SoundEvent::hitsuji_00_1, "hitsuji_00_1"},
    {SoundEvent::hitsuji_00_2, "hitsuji_00_2"},
    {SoundEvent::hitsuji_00_3, "hitsuji_00_3"},
    {SoundEvent::hotoke_0, "hotoke_0"},
    {SoundEvent::hotoke_1, "hotoke_1"},
    {SoundEvent::hukkin_in, "hukkin_in"},
    {SoundEvent::hukkin_out, "hukkin_out"},
    {SoundEvent::hukkin_yuka, "hukkin_yuka"},
    {SoundEvent::hukkin_bark, "hukkin_bark"},
    {SoundEvent::hukkin_hunhun_loop, "hukkin_hunhun_loop"},
    {SoundEvent::monkey_ashi, "monkey_ashi"},
    {SoundEvent::monkey_ashi_yori, "monkey_ashi_yori"},
    {SoundEvent::monkey_hana_in, "monkey_hana_in"},
    {SoundEvent::monkey_hana_out, "monkey_hana_out"},
    {SoundEvent::monkey_hana_yori_in, "monkey_hana_yori_in"},
    {SoundEvent::monkey_hana_yori_out, "monkey_hana_yori_out"},
    {SoundEvent::mouse_climb, "mouse_climb"},
    {SoundEvent::mouse_drop, "mouse_drop"},
    {SoundEvent::mouse_flap_loop_1, "mouse_flap_loop_1"},
    {SoundEvent::mouse_flap_loop_2, "mouse_flap_loop_2"},
    {SoundEvent::mouse_voice, "mouse_voice"},
    {SoundEvent::newdogs, "newdogs"},
    {SoundEvent::newdogs_dogvision, "newdogs_dogvision"},
    {SoundEvent::otter_in_0, "otter_in_0"},
    {SoundEvent::otter_in_ashioto_1, "otter_in_ashioto_1"},
    {SoundEvent::otter_pull_loop, "otter_pull_loop"},
    {SoundEvent::otter_pull_loop_tension, "otter_pull_loop_tension"},
    {SoundEvent::otter_pull_02_out_4, "otter_pull_02_out_4"},
    {SoundEvent::otter_pull_in_5, "otter_pull_in_5"},
    {SoundEvent::otter_puri_6, "otter_puri_6"},
    {SoundEvent::turtle_loop, "turtle_loop"},
    {SoundEvent::turtle_stand, "turtle_stand"},
    {SoundEvent::turtle_open, "turtle_open"},
    {SoundEvent::turtle_close, "turtle_close"},
    {SoundEvent::turtle_drop, "turtle_drop"},
    {SoundEvent::zoom, "zoom"},
    {SoundEvent::ufo, "ufo"},
    {SoundEvent::hotoke_last, "hotoke_last"},
    {SoundEvent::menu_select, "menu_select"},
    {SoundEvent::menu_confirm, "menu_confirm"},
    {SoundEvent::menu_Back, "menu_Back"},
    {SoundEvent::hukkin_voice_normal, "hukkin_voice_normal"},
    {SoundEvent::hukkin_voice_struggle, "hukkin_voice_struggle"},
    {SoundEvent::otter_puri_closeup, "otter_puri_closeup"},
    {SoundEvent::score_1, "score_1"},
    {SoundEvent::score_10, "score_10"},
    {SoundEvent::score_100, "score_100"},
    {SoundEvent::score_1000, "score_1000"},
    {SoundEvent::score_10000, "score_10000"},
    {SoundEvent::otter_show_gauge, "otter_show_gauge"},
    {SoundEvent::melt, "melt"},
    {SoundEvent::unlock_item, "unlock_item"},
    {SoundEvent::unlock_noise, "unlock_noise"},
    {SoundEvent::zoom_reverse, "zoom_reverse"},
};
// Ties the table to the array size used in allSoundEvents. With fewer rows the copy loop there
// would read past the table; with more, the last events would be dropped. When a row is added,
// change this number and the array sizes together.
static_assert(std::size(kEvents) == 93);
}  // namespace

// The array is filled on the first call and kept until the program ends, so callers may hold on to
// the reference.
const std::array<SoundEvent, 93>& allSoundEvents() {
  static const std::array<SoundEvent, 93> all = [] {
    std::array<SoundEvent, 93> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = kEvents[i].event;
    return a;
  }();
  return all;
}

// The returned view points into a string literal, so it stays valid for the whole run. An empty
// view is the sign for an unknown event, which is why no row may have an empty name.
std::string_view soundEventName(SoundEvent event) {
  for (const Named& n : kEvents)
    if (n.event == event) return n.name;
  return {};
}

// Accepts a table name or the decimal number of a known event. Names are tried first, and digits
// are parsed only when no name matches.
std::optional<SoundEvent> soundEventFromName(std::string_view text) {
  for (const Named& n : kEvents)
    if (n.name == text) return n.event;
  int number = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be one number that fits an int. "12abc" stops early, empty text or " 12"
  // has no number at the start, and a value too large for int sets the error; each gives nullopt.
  if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
  auto event = static_cast<SoundEvent>(number);
  // The cast also takes numbers that belong to no event, so the table decides whether the result
  // is real.
  if (soundEventName(event).empty()) return std::nullopt;
  return event;
}

// Gives a text for any value, so messages and node names are not left blank. For a known event
// soundEventFromName turns the label back into the same event; for an unknown number the label is
// its digits, which the parser refuses.
std::string soundEventLabel(SoundEvent event) {
  std::string_view name = soundEventName(event);
  return name.empty() ? std::to_string(static_cast<std::int32_t>(event)) : std::string(name);
}
