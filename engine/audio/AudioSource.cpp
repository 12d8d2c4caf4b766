/*
 * Turns play, pause and stop calls into requests on the world's audio system, keeping only two
 * counters, the index of the clip's voice and a stored start position. The system updates the
 * counters and the index as voices come and go, so the methods here test them before calling it.
 * Position calls act on the clip's voice while there is one, and on the stored start otherwise.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"

namespace engine {

// Voices hold a plain pointer to their owner, so they must be detached before the source goes. If
// the system went first, freeing its voices has already brought voiceCount_ to 0.
AudioSource::~AudioSource() {
  if (system_ && voiceCount_ > 0) system_->stopVoices(*this);
}

AudioSystem& AudioSource::system() {
  if (!system_) system_ = &AudioSystem::of(world());
  return *system_;
}

bool AudioSource::canPlay(const char* what) {
  if (isActiveAndEnabled()) return true;
  PlatformLog::warning(std::string("Can not ") + what + " a disabled audio source on node \"" + node().name() + "\"");
  return false;
}

void AudioSource::trace(const char* op, const AudioClip* shown, float shownVolume) {
  world()
      .trace()
      .event("sound")
      .str("source", node().name())
      .str("op", op)
      .str("clip", shown ? std::string_view(shown->name()) : std::string_view())
      .num("volume", shownVolume)
      .num("pitch", pitch);
}

void AudioSource::play() {
  if (!canPlay("play") || !clip) return;
  AudioSystem& sys = system();
  // When only one-shots were paused there is no clip voice to continue, so they resume and the
  // clip is started below as well.
  if (pausedCount_ > 0) {
    sys.setPaused(*this, false);
    if (clipVoice_ >= 0) {
      trace("play", clip.get(), volume);
      return;
    }
  }
  if (clipVoice_ >= 0) sys.stopVoice(clipVoice_);
  sys.startVoice(*this, clip, false, 1, pendingStart_);
  pendingStart_ = -1;
  trace("play", clip.get(), volume);
}

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& oneShotClip, float volumeScale) {
  if (!canPlay("play") || !oneShotClip) return;
  system().startVoice(*this, oneShotClip, true, volumeScale, -1);
  trace("oneShot", oneShotClip.get(), volume * volumeScale);
}

void AudioSource::stop() {
  // Cleared before the early return, so stopping an idle source also forgets a start time set
  // earlier.
  pendingStart_ = -1;
  if (!system_ || voiceCount_ == 0) return;
  system_->stopVoices(*this);
  trace("stop", clip.get(), volume);
}

void AudioSource::pause() {
  // Equal counts mean there is nothing to pause: no voices at all, or all of them paused already.
  if (!system_ || voiceCount_ == pausedCount_) return;
  system_->setPaused(*this, true);
  trace("pause", clip.get(), volume);
}

void AudioSource::unPause() {
  if (!system_ || pausedCount_ == 0) return;
  system_->setPaused(*this, false);
  trace("unpause", clip.get(), volume);
}

// A voice keeps the clip it was started with, so assigning `clip` meanwhile does not change what
// positions refer to.
const AudioClip* AudioSource::playingClip() const {
  return clipVoice_ >= 0 ? system_->voice(clipVoice_).clip.get() : clip.get();
}

double AudioSource::positionFrames() const {
  if (clipVoice_ >= 0) return ClipPosition::toFrames(system_->voice(clipVoice_).position);
  return pendingStart_ >= 0 ? ClipPosition::toFrames(pendingStart_) : 0.0;
}

void AudioSource::seek(double frames) {
  const AudioClip* target = playingClip();
  if (!target) return;
  // The end itself is a valid position: in a clip of 48000 frames, a request for 60000 becomes
  // 48000.
  const std::int64_t position =
      ClipPosition::fromFrames(std::clamp(frames, 0.0, static_cast<double>(target->frameCount())));
  if (clipVoice_ >= 0)
    system_->voice(clipVoice_).position = position;
  else
    pendingStart_ = position;
}

std::int64_t AudioSource::timeSamples() const { return static_cast<std::int64_t>(positionFrames()); }

float AudioSource::time() const {
  const AudioClip* c = playingClip();
  return c ? static_cast<float>(positionFrames() / c->sampleRate()) : 0.0f;
}

void AudioSource::setTimeSamples(std::int64_t samples) { seek(static_cast<double>(samples)); }

void AudioSource::setTime(float seconds) {
  if (const AudioClip* c = playingClip()) seek(static_cast<double>(seconds) * c->sampleRate());
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine
