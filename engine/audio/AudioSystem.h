#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioConfiguration.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoftKneeLimiter.h"
#include "engine/audio/VoicePool.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class AudioSource;
class World;

// The world's sound: the voices of every audio source, the mixers, and the software mixer
// that renders them as 48 kHz stereo floats on the main thread. At the end of each frame it
// advances every voice by the frame's unscaled time, rendering into a scratch block when an
// output wants the samples and only moving positions when none does, so playing state is the
// same with or without a device. A host that drives the device itself turns that off and
// calls mix() with the frames it wants.
class AudioSystem : public FrameSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The world's audio system, made and registered on first use.
  static AudioSystem& of(World& world);

  const AudioConfiguration& getConfiguration() const { return config_; }
  // Applies a new configuration as a device reset would: every sound stops. False, with the
  // old configuration kept, when a value is out of range.
  bool reset(const AudioConfiguration& config);

  AudioMixer& createMixer(std::string name);
  AudioMixer* findMixer(std::string_view name) const;

  // Outputs are owned by the system and get every mixed block.
  AudioOutput& addOutput(std::unique_ptr<AudioOutput> output);
  void removeOutput(AudioOutput& output);
  bool hasOutput() const { return !outputs_.empty(); }

  // When set, endOfFrame() leaves the mixing to the host's mix() calls.
  void setHostDriven(bool hostDriven) { hostDriven_ = hostDriven; }
  // Renders (or, without outputs, advances) `frames` frames in blocks of the DSP buffer size,
  // advancing mixer transitions by the same time.
  void mix(int frames);
  void stopAll();

  // Makes deferred clips' samples a little at a time at the end of frames (at most
  // kPreparedFramesPerFrame sample frames a frame, so the work is the same in every run), so
  // they are ready before they are first heard, while a device or a capture listens. A clip
  // heard before its turn is made then.
  void prepareLater(std::shared_ptr<const AudioClip> clip);
  bool preparing() const { return nextToPrepare_ < toPrepare_.size(); }
  static constexpr std::int64_t kPreparedFramesPerFrame = 24000;

  int voiceCount() const { return static_cast<int>(voices_.active().size()); }
  // Voices being heard: at most the real-voice count.
  int audibleVoiceCount() const { return audible_; }

  void endOfFrame() override;

 private:
  friend class AudioSource;
  // For AudioSource. startPosition (fixed point) < 0 means the clip's natural start.
  int startVoice(AudioSource& owner, const std::shared_ptr<const AudioClip>& clip, bool oneShot, float volumeScale,
                 std::int64_t startPosition);
  void stopVoices(AudioSource& owner);
  void stopVoice(int index);
  void setPaused(AudioSource& owner, bool paused);
  Voice& voice(int index) { return voices_[index]; }

  float levelOf(const Voice& v) const;
  int stealVoice();
  void detach(int index);
  void freeVoice(int index);
  void refreshVoices();
  void renderBlock(int frames);
  void prepareSome();

  World& world_;
  AudioConfiguration config_;
  VoicePool voices_;
  std::vector<int> candidates_;  // scratch for choosing the voices heard
  std::vector<float> block_;
  std::vector<std::unique_ptr<AudioMixer>> mixers_;
  std::vector<std::unique_ptr<AudioOutput>> outputs_;
  std::vector<std::shared_ptr<const AudioClip>> toPrepare_;
  std::size_t nextToPrepare_ = 0;
  SoftKneeLimiter limiter_;
  std::uint64_t nextOrder_ = 1;
  double owedFrames_ = 0;
  int audible_ = 0;
  bool hostDriven_ = false;
};

}  // namespace engine
