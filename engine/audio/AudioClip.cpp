/*
 * Holds sound samples that are either given at once or rendered on first use. Both constructors
 * settle the frame count and end in check(), so an invalid clip throws before it can be shared.
 * For a deferred clip, data() or prepare() calls make(), which fills samples_ and clears render_.
 */
#include "engine/audio/AudioClip.h"

#include <exception>
#include <stdexcept>

#include "engine/core/PlatformLog.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
  // A bad channel count skips this block, which avoids dividing by zero, and is then rejected by
  // check(). Six stereo samples make 3 frames; seven are refused.
  if (channels_ == 1 || channels_ == 2) {
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
      throw std::invalid_argument("AudioClip \"" + name_ + "\": sample count is not a whole number of frames");
    frameCount_ = static_cast<std::int64_t>(samples_.size()) / channels_;
  }
  check();
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::int64_t frameCount, Renderer render)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), frameCount_(frameCount), render_(std::move(render)) {
  if (frameCount_ < 0) throw std::invalid_argument("AudioClip \"" + name_ + "\": negative length");
  if (!render_) throw std::invalid_argument("AudioClip \"" + name_ + "\": a deferred clip needs a renderer");
  check();
}

void AudioClip::check() {
  if (channels_ != 1 && channels_ != 2)
    throw std::invalid_argument("AudioClip \"" + name_ + "\": channel count must be 1 or 2");
  if (sampleRate_ <= 0) throw std::invalid_argument("AudioClip \"" + name_ + "\": sample rate must be positive");
  // Voice positions are 32.32 fixed point.
  if (frameCount_ >= (std::int64_t{1} << 31))
    throw std::invalid_argument("AudioClip \"" + name_ + "\": longer than 2^31 frames");
}

void AudioClip::make() const {
  // Taken out and cleared before the call, because a moved-from std::function has no guaranteed
  // state. From here on ready() is true and data() does not call make() again, so the sample
  // pointer stays valid once rendering is over.
  Renderer render = std::move(render_);
  render_ = nullptr;
  try {
    samples_ = render();
  } catch (const std::exception& e) {
    samples_.clear();
    renderError_ = e.what();
    PlatformLog::error("AudioClip \"" + name_ + "\" plays as silence: " + renderError_);
  }
  // Holds the clip to its promised length: 100 stereo frames need 200 samples, so a render of 150
  // gets 50 zeros. After a failed render this yields the whole length of silence.
  samples_.resize(static_cast<std::size_t>(frameCount_) * static_cast<std::size_t>(channels_), 0.0f);
}

std::shared_ptr<const AudioClip> AudioClip::create(std::string name, int channels, int sampleRate,
                                                   std::vector<float> samples) {
  return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::deferred(std::string name, int channels, int sampleRate,
                                                     std::int64_t frameCount, Renderer render) {
  return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, frameCount, std::move(render));
}

}  // namespace engine
