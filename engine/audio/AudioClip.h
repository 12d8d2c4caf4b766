#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Synthesized sound data: interleaved float samples, one or two channels. Clips are shared
// immutably (voices hold them while they sound, so a source may change its clip meanwhile).
// A deferred clip knows its length at once and makes its samples when they are first read
// (or when AudioSystem::prepareLater gets to it), so a game need not wait at start for sounds
// it does not play yet; its samples are then the same as if they had been made at once.
class AudioClip {
 public:
  using Renderer = std::function<std::vector<float>()>;

  // Throws std::invalid_argument for a channel count other than 1 or 2, a sample rate that is
  // not positive, a sample count that is not a whole number of frames, or 2^31 frames or more.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
  static std::shared_ptr<const AudioClip> create(std::string name, int channels, int sampleRate,
                                                 std::vector<float> samples);
  // `render` must give frameCount * channels samples; fewer are padded with silence, more cut.
  // A render that throws leaves the clip silent, with the reason in renderError().
  AudioClip(std::string name, int channels, int sampleRate, std::int64_t frameCount, Renderer render);
  static std::shared_ptr<const AudioClip> deferred(std::string name, int channels, int sampleRate,
                                                   std::int64_t frameCount, Renderer render);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::int64_t frameCount() const { return frameCount_; }
  float length() const { return static_cast<float>(static_cast<double>(frameCount_) / sampleRate_); }
  const float* data() const {
    if (render_) make();
    return samples_.data();
  }
  bool ready() const { return !render_; }
  // Makes a deferred clip's samples now.
  void prepare() const {
    if (render_) make();
  }
  const std::string& renderError() const { return renderError_; }

 private:
  void check();
  void make() const;

  std::string name_;
  int channels_;
  int sampleRate_;
  std::int64_t frameCount_ = 0;
  // Made once, on the main thread, by data() or prepare() of a deferred clip.
  mutable std::vector<float> samples_;
  mutable Renderer render_;
  mutable std::string renderError_;
};

}  // namespace engine
