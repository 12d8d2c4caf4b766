#pragma once
#include <array>
#include <string_view>

// Every achievement the game awards, by id, in the order the achievements view lists them.
// Each has the text key "achievement_" + id in the language tables.
namespace achievement_list {

inline constexpr std::array<std::string_view, 23> kIds = {
    "session_count_10", "session_count_2000", "session_count_20000", "one_set",       "finish_2",
    "finish_4",         "finish_6",           "finish_8",            "finish_9",      "finish_10",
    "time_1h",          "greyhound",          "rub",                 "dogvision",     "seal_slide",
    "bear_clap",        "bear_pray",          "buddha_dog",          "hot_seeds",     "otter_horny",
    "automatic_situps", "small_buddha",       "melt_recovered"};

}  // namespace achievement_list
