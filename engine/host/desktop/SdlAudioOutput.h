#pragma once
#include <SDL_audio.h>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Queues the mixer's blocks on an open SDL audio device (float32 stereo). The device plays
// them on its own thread; this side only appends from the main thread.
class SdlAudioOutput : public AudioOutput {
 public:
  explicit SdlAudioOutput(SDL_AudioDeviceID device) : device_(device) {}
  void write(const float* samples, int frames, int sampleRate) override;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace engine
