#pragma once
#include <SDL_audio.h>

#include "engine/host/common/AudioQueuePolicy.h"

namespace engine {

class AudioOutput;
class AudioSystem;

// The game's sound on the default SDL audio device. Once open, the mixer no longer runs by
// the frame's time but by what the device has played: topUp() mixes what the queue lacks.
// Without a device (none, or the "dummy" driver that plays nothing) the game runs silent and
// its sounds still advance with the frames, after one warning saying why.
class DesktopAudio {
 public:
  explicit DesktopAudio(AudioSystem& audio);
  ~DesktopAudio();
  DesktopAudio(const DesktopAudio&) = delete;
  DesktopAudio& operator=(const DesktopAudio&) = delete;

  bool open() const { return device_ != 0; }
  // Frames waiting at the device; 0 without one.
  int queuedFrames() const;
  // Call once a frame, after the world's frame.
  void topUp();

 private:
  bool openDevice();

  AudioSystem& audio_;
  SDL_AudioDeviceID device_ = 0;
  AudioOutput* output_ = nullptr;
  AudioQueuePolicy policy_;
  bool subsystem_ = false;
};

}  // namespace engine
