#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
  if (channels_ != 1 && channels_ != 2)
    throw std::invalid_argument("AudioClip \"" + name_ + "\": channel count must be 1 or 2");
  if (sampleRate_ <= 0) throw std::invalid_argument("AudioClip \"" + name_ + "\": sample rate must be positive");
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
    throw std::invalid_argument("AudioClip \"" + name_ + "\": sample count is not a whole number of frames");
  frameCount_ = static_cast<std::int64_t>(samples_.size()) / channels_;
  // Voice positions are 32.32 fixed point.
  if (frameCount_ >= (std::int64_t{1} << 31))
    throw std::invalid_argument("AudioClip \"" + name_ + "\": longer than 2^31 frames");
}

std::shared_ptr<const AudioClip> AudioClip::create(std::string name, int channels, int sampleRate,
                                                   std::vector<float> samples) {
  return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, std::move(samples));
}

}  // namespace engine
