#include "engine/host/desktop/DesktopAudio.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/PlatformLog.h"
#include "engine/host/desktop/SdlAudioOutput.h"

namespace engine {
namespace {
constexpr int kBytesPerFrame = 2 * sizeof(float);
}  // namespace

DesktopAudio::DesktopAudio(AudioSystem& audio) : audio_(audio) {
  policy_.sampleRate = audio_.getConfiguration().sampleRate;
  if (!openDevice()) return;
  output_ = &audio_.addOutput(std::make_unique<SdlAudioOutput>(device_));
  audio_.setHostDriven(true);
  SDL_PauseAudioDevice(device_, 0);
}

DesktopAudio::~DesktopAudio() {
  if (device_ != 0) {
    audio_.setHostDriven(false);
    audio_.removeOutput(*output_);
    SDL_CloseAudioDevice(device_);
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool DesktopAudio::openDevice() {
  auto silent = [](const std::string& why) {
    PlatformLog::warning("no sound device (" + why + "); the game runs silent");
    return false;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
  subsystem_ = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && std::strcmp(driver, "dummy") == 0) return silent("the dummy audio driver plays nothing");

  SDL_AudioSpec want{};
  want.freq = policy_.sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // The device's own buffer adds to the queue's delay; a short one keeps a press and its
  // sound together.
  want.samples = 512;
  // No callback: the queue is fed from the main thread. SDL converts if the hardware wants
  // another format, so the mixer always renders its own.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) return silent(SDL_GetError());
  return true;
}

int DesktopAudio::queuedFrames() const {
  return device_ == 0 ? 0 : static_cast<int>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame);
}

void DesktopAudio::topUp() {
  if (device_ == 0) return;
  const int frames = policy_.topUpFrames(queuedFrames());
  if (frames > 0) audio_.mix(frames);
}

}  // namespace engine
