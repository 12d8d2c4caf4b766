#pragma once

namespace engine {

// Where mixed sound goes: a file, a sound device's queue. The mixer hands over each block as
// soon as it is rendered, on the main thread; a device output only has to queue it.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // `frames` interleaved stereo float frames (left, right), each within [-1, 1].
  virtual void write(const float* samples, int frames, int sampleRate) = 0;
};

}  // namespace engine
