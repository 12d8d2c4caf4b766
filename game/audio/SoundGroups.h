#pragma once
#include <string_view>

// The mixer the sound sources play into and its groups. World carries everything that
// happens in the room, under Stage; UI carries the menus; Film the films' sound tracks. The
// pause mixes duck World and Film, the film mixes silence the Stage while a film plays, so the
// two blends never set the same group. Recipes name World or UI (kAll).
struct SoundGroups {
  static constexpr std::string_view kMixer = "Game";
  static constexpr std::string_view kStage = "Stage";
  static constexpr std::string_view kWorld = "World";
  static constexpr std::string_view kUI = "UI";
  static constexpr std::string_view kFilm = "Film";
  static constexpr std::string_view kAll[] = {kWorld, kUI};
};

// The mixer's snapshots (see AudioVolumeManager).
struct SoundSnapshots {
  static constexpr std::string_view kPaused = "Paused";
  static constexpr std::string_view kPlaying = "Playing";
  static constexpr std::string_view kVideo = "Video";
  static constexpr std::string_view kWorld = "World";
  // How far the room and films are ducked under the pause menu, and the film mix's stage.
  static constexpr float kPausedDb = -10;
  static constexpr float kSilentDb = -80;
};
