#pragma once
#include <string_view>

// The mixer the sound sources play into and its groups. World carries everything that
// happens in the room (and is ducked by the pause and film mixes); UI carries the menus;
// Film carries the films' sound tracks.
struct SoundGroups {
  static constexpr std::string_view kMixer = "Game";
  static constexpr std::string_view kWorld = "World";
  static constexpr std::string_view kUI = "UI";
  static constexpr std::string_view kFilm = "Film";
  static constexpr std::string_view kAll[] = {kWorld, kUI, kFilm};
};
