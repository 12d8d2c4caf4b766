#include "engine/host/desktop/SdlAudioOutput.h"

namespace engine {

void SdlAudioOutput::write(const float* samples, int frames, int /*sampleRate*/) {
  // The device was opened at the mixer's rate; a failed queue only loses this block.
  SDL_QueueAudio(device_, samples, static_cast<Uint32>(frames) * 2u * sizeof(float));
}

}  // namespace engine
