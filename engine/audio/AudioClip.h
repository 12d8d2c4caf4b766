#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Synthesized sound data: interleaved float samples, one or two channels. Clips are shared
// immutably (voices hold them while they sound, so a source may change its clip meanwhile).
class AudioClip {
 public:
  // Throws std::invalid_argument for a channel count other than 1 or 2, a sample rate that is
  // not positive, a sample count that is not a whole number of frames, or 2^31 frames or more.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
  static std::shared_ptr<const AudioClip> create(std::string name, int channels, int sampleRate,
                                                 std::vector<float> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::int64_t frameCount() const { return frameCount_; }
  float length() const { return static_cast<float>(static_cast<double>(frameCount_) / sampleRate_); }
  const float* data() const { return samples_.data(); }

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  std::int64_t frameCount_;
  std::vector<float> samples_;
};

}  // namespace engine
