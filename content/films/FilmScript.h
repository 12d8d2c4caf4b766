#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "content/films/FilmTrack.h"
#include "game/audio/synth/SynthLayer.h"

// A film as its script file states it (the format is in content/films/README.md): the
// picture's size and length, the camera, and the cast of puppets with their tracks, drawn
// in the order they are listed; and the sound track's synthesis layers.
struct FilmScript {
  struct Actor {
    std::string puppet;  // the script's name for one of its puppets
    std::string look = "base";
    std::string clip;
    std::int64_t from = 0, to = 0;  // frames shown: from <= f < to
    FilmTrack time;      // the clip's normalized time (wrapped by looping clips)
    FilmTrack position;  // x, y in world units
    FilmTrack scale;     // one factor
    FilmTrack tint;      // r, g, b, a multipliers
    bool flipX = false;
    bool loop = false;   // the clip's time wraps round: a clip that holds at its end plays again
  };

  std::string name;
  std::string file;  // where it was read, for messages
  int width = 0, height = 0;
  float frameRate = 30;
  std::int64_t frames = 0;
  FilmTrack background;  // r, g, b
  FilmTrack cameraCentre;  // x, y
  FilmTrack cameraSize;    // the orthographic size: half the picture's height in world units
  std::vector<std::pair<std::string, std::string>> puppets;  // name, file below the content folder
  std::vector<Actor> cast;

  float soundPeak = 0.7f;
  std::uint32_t soundSeed = 1;
  std::vector<synth::SynthLayer> soundLayers;
};
