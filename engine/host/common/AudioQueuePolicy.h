#pragma once

namespace engine {

// How much sound to keep queued at the device. The mixer runs on the main thread once a
// frame, so the queue must carry the device across a frame and a hiccup; any more is delay
// between a press and its sound. Each frame the queue is topped up to the target, so it
// never grows past it however the frame rate and the device's clock drift apart.
struct AudioQueuePolicy {
  static constexpr int kTargetMilliseconds = 50;

  int sampleRate = 48000;
  // A browser's frames come less evenly than a window's (and its output pulls in blocks of
  // its own), so its host keeps more queued.
  int targetMilliseconds = kTargetMilliseconds;

  int targetFrames() const { return sampleRate * targetMilliseconds / 1000; }
  // Frames to mix now with `queuedFrames` still waiting at the device.
  int topUpFrames(int queuedFrames) const {
    const int missing = targetFrames() - queuedFrames;
    return missing > 0 ? missing : 0;
  }
};

}  // namespace engine
