/*
 * Shares a fixed pool of voices among the sources and mixes them block by block. Starting, pausing
 * or ending a voice updates its owner's counters in the same step, so a source can tell its state
 * without searching the pool. endOfFrame turns elapsed time into a frame count, mix cuts that into
 * blocks, and renderBlock advances the mixers, sets the levels, renders the voices, limits the sum
 * and hands it to the outputs. A voice is detached from its owner before its slot is released.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/VoiceRenderer.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// These ranges also keep later arithmetic valid: a positive buffer size lets mix() make progress,
// and a positive sample rate can be divided by.
bool validConfiguration(const AudioConfiguration& c) {
  return c.dspBufferSize >= 16 && c.dspBufferSize <= 8192 && c.sampleRate >= 8000 && c.sampleRate <= 192000 &&
         c.numVirtualVoices >= 1 && c.numVirtualVoices <= 4096 && c.numRealVoices >= 1 &&
         c.numRealVoices <= c.numVirtualVoices;
}
}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world), limiter_(config_.sampleRate) {
  voices_.resize(config_.numVirtualVoices);
  candidates_.reserve(static_cast<std::size_t>(config_.numVirtualVoices));
  block_.assign(2 * static_cast<std::size_t>(config_.dspBufferSize), 0.0f);
  world_.addSystem(this);
}

AudioSystem::~AudioSystem() {
  // A reference to the pool's live list, which shrinks with each freeVoice until the loop ends.
  // Freeing one by one also resets the owners' counters.
  const auto& active = voices_.active();
  while (!active.empty()) freeVoice(active.back());
  world_.removeSystem(this);
}

AudioSystem& AudioSystem::of(World& world) {
  return world.ensureService<AudioSystem>();
}

bool AudioSystem::reset(const AudioConfiguration& config) {
  // Checked before anything is touched, so a rejected configuration leaves the current sounds
  // playing.
  if (!validConfiguration(config)) return false;
  const auto& active = voices_.active();
  while (!active.empty()) freeVoice(active.back());
  // The voices must be freed before this point: resizing the pool drops them without telling their
  // owners, whose counters would then stay above zero. Mixers, outputs and the start order carry
  // on unchanged.
  config_ = config;
  voices_.resize(config_.numVirtualVoices);
  candidates_.clear();
  candidates_.reserve(static_cast<std::size_t>(config_.numVirtualVoices));
  block_.assign(2 * static_cast<std::size_t>(config_.dspBufferSize), 0.0f);
  limiter_.setSampleRate(config_.sampleRate);
  limiter_.reset();
  owedFrames_ = 0;
  audible_ = 0;
  return true;
}

AudioMixer& AudioSystem::createMixer(std::string name) {
  // Held by pointer, so the returned reference stays valid when the vector grows.
  mixers_.push_back(std::make_unique<AudioMixer>(std::move(name)));
  return *mixers_.back();
}

AudioMixer* AudioSystem::findMixer(std::string_view name) const {
  for (const auto& m : mixers_)
    if (m->name() == name) return m.get();
  return nullptr;
}

AudioOutput& AudioSystem::addOutput(std::unique_ptr<AudioOutput> output) {
  outputs_.push_back(std::move(output));
  return *outputs_.back();
}

void AudioSystem::removeOutput(AudioOutput& output) {
  outputs_.erase(std::remove_if(outputs_.begin(), outputs_.end(), [&](const auto& o) { return o.get() == &output; }),
                 outputs_.end());
}

// ---- voices of sources ---------------------------------------------------------------------

float AudioSystem::levelOf(const Voice& v) const {
  const AudioSource* s = v.owner;
  if (!s || v.paused || s->mute) return 0;
  // Volume is clamped to [0, 1], but the one-shot's scale only has a lower bound: volume 0.5 with
  // scale 2 through a group at 0.5 gives 0.5.
  float level = std::clamp(s->volume, 0.0f, 1.0f) * std::max(v.volumeScale, 0.0f);
  if (s->outputAudioMixerGroup) level *= s->outputAudioMixerGroup->effectiveVolume();
  return level;
}

// With every voice taken, the quietest one gives way (the oldest among equals).
int AudioSystem::stealVoice() {
  int victim = -1;
  float victimLevel = 0;
  for (int index : voices_.active()) {
    const Voice& v = voices_[index];
    const float level = levelOf(v);
    if (victim < 0 || level < victimLevel || (level == victimLevel && v.order < voices_[victim].order)) {
      victim = index;
      victimLevel = level;
    }
  }
  if (victim >= 0) freeVoice(victim);
  return victim;
}

// Returns the voice's index, or -1 for a null or empty clip or when no voice can be had. The
// owner's count goes up here and comes down in detach; clipVoice_ is set for the clip only, so
// one-shots can overlap it.
int AudioSystem::startVoice(AudioSource& owner, const std::shared_ptr<const AudioClip>& clip, bool oneShot,
                            float volumeScale, std::int64_t startPosition) {
  if (!clip || clip->frameCount() == 0) return -1;
  int index = voices_.acquire();
  if (index < 0 && stealVoice() >= 0) index = voices_.acquire();
  if (index < 0) return -1;
  Voice& v = voices_[index];
  v.clip = clip;
  v.owner = &owner;
  v.oneShot = oneShot;
  v.loop = !oneShot && owner.loop;
  v.volumeScale = volumeScale;
  v.pitch = owner.pitch;
  v.position = startPosition >= 0 ? startPosition : VoiceRenderer::startPosition(*clip, owner.pitch);
  // Grows with every start, so a smaller value means an older voice when levels tie.
  v.order = nextOrder_++;
  ++owner.voiceCount_;
  if (!oneShot) owner.clipVoice_ = index;
  return index;
}

// Undoes the owner's bookkeeping for one voice and cuts the link, leaving the voice in the pool. A
// voice without an owner is left alone, so calling this again for a fading voice does not count it
// twice.
void AudioSystem::detach(int index) {
  Voice& v = voices_[index];
  AudioSource* owner = v.owner;
  if (!owner) return;
  --owner->voiceCount_;
  if (v.paused) --owner->pausedCount_;
  if (owner->clipVoice_ == index) owner->clipVoice_ = -1;
  v.owner = nullptr;
  v.paused = false;
}

void AudioSystem::freeVoice(int index) {
  detach(index);
  voices_.release(index);
}

// A stopped voice that is being heard fades out over one ramp instead of being cut.
void AudioSystem::stopVoice(int index) {
  // Read first, because detach clears the flag. A paused voice is released without a further fade.
  const bool paused = voices_[index].paused;
  detach(index);
  if (paused || !hasOutput() || voices_[index].ramp.silent()) voices_.release(index);
}

void AudioSystem::stopVoices(AudioSource& owner) {
  const auto& active = voices_.active();
  // Walks from the back because stopVoice may release the entry, which moves the last index into
  // its place.
  for (std::size_t i = active.size(); i-- > 0;)
    if (voices_[active[i]].owner == &owner) stopVoice(active[i]);
}

void AudioSystem::setPaused(AudioSource& owner, bool paused) {
  for (int index : voices_.active()) {
    Voice& v = voices_[index];
    // Voices already in the wanted state are skipped, which keeps pausedCount_ exact when a pause
    // is repeated.
    if (v.owner != &owner || v.paused == paused) continue;
    v.paused = paused;
    owner.pausedCount_ += paused ? 1 : -1;
    // The fade-out reads on from this copy, so `position` keeps the point where playback resumes.
    if (paused) v.tailPosition = v.position;
  }
}

void AudioSystem::stopAll() {
  const auto& active = voices_.active();
  for (std::size_t i = active.size(); i-- > 0;) stopVoice(active[i]);
}

// ---- mixing --------------------------------------------------------------------------------

// Reads the owners' settings and picks the voices heard: beyond the real-voice count the
// quietest are silenced (the oldest among equals); they keep their place and may come back.
void AudioSystem::refreshVoices() {
  candidates_.clear();
  for (int index : voices_.active()) {
    Voice& v = voices_[index];
    if (v.owner) {
      v.pitch = v.owner->pitch;
      v.loop = !v.oneShot && v.owner->loop;
    }
    v.level = levelOf(v);
    if (v.level > 0) candidates_.push_back(index);
  }
  const auto real = static_cast<std::size_t>(config_.numRealVoices);
  if (candidates_.size() > real) {
    // A partial sort is enough: the first `real` entries are the ones heard, in no particular
    // order. With two real voices and levels 0.9, 0.5 and 0.5 started in that order, the second is
    // silenced, as the later of the equals ranks higher.
    std::nth_element(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(real), candidates_.end(),
                     [&](int a, int b) {
                       const Voice& va = voices_[a];
                       const Voice& vb = voices_[b];
                       return va.level != vb.level ? va.level > vb.level : va.order > vb.order;
                     });
    for (std::size_t i = real; i < candidates_.size(); ++i) voices_[candidates_[i]].level = 0;
  }
  audible_ = static_cast<int>(std::min(candidates_.size(), real));
  // Silenced voices get a target of 0 here, so they fade out rather than being cut.
  for (int index : voices_.active()) voices_[index].ramp.retarget(voices_[index].level);
}

void AudioSystem::renderBlock(int frames) {
  const double seconds = static_cast<double>(frames) / config_.sampleRate;
  // Mixers move first, so the levels read next already include this block's share of a transition.
  for (const auto& m : mixers_) m->advance(seconds);
  refreshVoices();

  const bool listening = hasOutput();
  float* out = block_.data();
  if (listening) std::fill(out, out + 2 * frames, 0.0f);
  const int rate = config_.sampleRate;
  const auto& active = voices_.active();
  // Goes from the back because freeVoice swaps the last active index into the freed place; a
  // forward loop would skip that voice.
  for (std::size_t i = active.size(); i-- > 0;) {
    const int index = active[i];
    Voice& v = voices_[index];
    if (v.paused) {
      if (listening) VoiceRenderer::renderPauseTail(v, out, frames, rate);
      continue;
    }
    bool ended = listening ? VoiceRenderer::render(v, out, frames, rate) : VoiceRenderer::advance(v, frames, rate);
    if (!v.owner && v.ramp.silent()) ended = true;  // a stopped voice has faded out
    if (ended) freeVoice(index);
  }
  if (!listening) return;

  limiter_.process(out, frames);
  // Averaging after the limiter can't exceed its ceiling, since the mean of two samples is never
  // larger than the larger of them.
  if (config_.speakerMode == AudioSpeakerMode::Mono)
    for (int i = 0; i < frames; ++i) out[2 * i] = out[2 * i + 1] = 0.5f * (out[2 * i] + out[2 * i + 1]);
  for (const auto& o : outputs_) o->write(out, frames, rate);
}

void AudioSystem::mix(int frames) {
  while (frames > 0) {
    // No block may exceed the DSP buffer size, which block_ is sized for. With a buffer of 512, a
    // request for 800 frames becomes 512 and 288.
    const int n = std::min(frames, config_.dspBufferSize);
    renderBlock(n);
    frames -= n;
  }
}

void AudioSystem::prepareLater(std::shared_ptr<const AudioClip> clip) {
  if (clip && !clip->ready()) toPrepare_.push_back(std::move(clip));
}

void AudioSystem::prepareSome() {
  std::int64_t budget = kPreparedFramesPerFrame;
  while (budget > 0 && nextToPrepare_ < toPrepare_.size()) {
    const AudioClip& clip = *toPrepare_[nextToPrepare_++];
    if (clip.ready()) continue;
    clip.prepare();
    // Even an empty clip costs 1, so a long run of them still uses up the budget; clips already
    // made cost nothing.
    budget -= std::max<std::int64_t>(1, clip.frameCount());
  }
  if (nextToPrepare_ == toPrepare_.size() && !toPrepare_.empty()) {
    // Done: let go of the list (the clips live on in their sources).
    std::vector<std::shared_ptr<const AudioClip>>().swap(toPrepare_);
    nextToPrepare_ = 0;
  }
}

void AudioSystem::endOfFrame() {
  // Without a device or a capture nothing is ever heard, so nothing needs making (a clip read
  // by other code is still made when read).
  if (preparing() && (hostDriven_ || hasOutput())) prepareSome();
  if (hostDriven_) return;
  // The fraction of a frame is carried over. At 48000 Hz, a delta of 0.0101 s owes 484.8 frames:
  // 484 are mixed and 0.8 is kept, so the next such frame mixes 485.
  owedFrames_ += static_cast<double>(world_.time().unscaledDeltaTime) * config_.sampleRate;
  // The tolerance keeps a frame time that rounds just below a whole frame count from
  // carrying a frame over into the next frame.
  const double whole = std::floor(owedFrames_ + 1e-6);
  owedFrames_ = std::max(0.0, owedFrames_ - whole);
  mix(static_cast<int>(std::min(whole, 1e9)));
}

}  // namespace engine
