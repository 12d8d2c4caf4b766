#pragma once
#include <cstdint>

#include "engine/audio/Voice.h"

namespace engine {

// Plays a voice's clip at the output rate: resampling by linear interpolation (the step per
// output frame is pitch times clip rate over output rate; a negative pitch reads backward),
// looping, and the voice's gain ramp. Rendering and advancing without samples move the
// position by the same arithmetic, so a voice ends on the same frame whether or not anything
// listens.
class VoiceRenderer {
 public:
  // Adds `frames` frames of the voice to `out` (interleaved stereo). True once the voice has
  // played past its clip's end (never for a looping voice).
  static bool render(Voice& voice, float* out, int frames, int outputRate);
  // Moves the voice as render() would, without producing samples.
  static bool advance(Voice& voice, int frames, int outputRate);
  // Adds the fade-out of a paused voice, read from where it was paused; its position stays.
  static void renderPauseTail(Voice& voice, float* out, int frames, int outputRate);

  // Output frames that can still be read, from `position` moving by `step` per frame (both
  // fixed point), before leaving the clip's frames [0, frameCount).
  static std::int64_t framesUntilEnd(std::int64_t position, std::int64_t step, std::int64_t frameCount);
  // The position a voice starts on: the first frame, or the last when it plays backward.
  static std::int64_t startPosition(const AudioClip& clip, float pitch);

 private:
  template <class Segment>
  static bool walk(Voice& voice, int frames, int outputRate, Segment&& segment);
};

}  // namespace engine
