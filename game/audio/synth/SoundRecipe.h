#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/audio/SoundEvent.h"
#include "game/audio/synth/SynthLayer.h"

namespace synth {

// How one event sounds: the layers that render its clip, and the settings of the source that
// plays it.
struct SoundRecipe {
  SoundEvent event = SoundEvent::ashika_loop;
  std::string file;  // where it was written, for messages
  int line = 0;

  float length = 0;  // seconds; for a loop, the period that repeats
  bool loop = false;
  float peak = 0.8f;  // the rendered clip is scaled to peak here
  std::uint32_t seed = 0;

  // Variations: `takes` clips, each with other noise and a pitch spread evenly over `spread`
  // semitones.
  int takes = 1;
  float spread = 0;

  float volume = 1;
  std::string group = "World";
  std::optional<std::pair<float, float>> pitchRange;   // RandomizePitch
  std::optional<std::pair<float, float>> volumeRange;  // RandomizeVolume

  std::vector<SynthLayer> layers;
};

}  // namespace synth
