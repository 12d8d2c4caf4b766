#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipPosition.h"
#include "engine/audio/GainRamp.h"

namespace engine {

class AudioSource;

// One sounding clip: a source's own clip or one of its one-shots. Voices live in a pool that
// is allocated once; the audio system fills them and refreshes pitch and level every block.
struct Voice {
  std::shared_ptr<const AudioClip> clip;
  AudioSource* owner = nullptr;  // null once stopped: the voice only fades out
  std::int64_t position = 0;     // in clip frames, fixed point (see ClipPosition)
  std::int64_t tailPosition = 0; // where a paused voice's fade-out reads from
  std::uint64_t order = 0;       // start order, for choosing which voices to silence
  float volumeScale = 1;
  float pitch = 1;
  float level = 0;               // the owner's loudness through its groups, this block
  GainRamp ramp;
  bool loop = false;
  bool oneShot = false;
  bool paused = false;
};

}  // namespace engine
