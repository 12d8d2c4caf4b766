#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Node.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/video/VideoSystem.h"

namespace engine {

namespace {
// A sound track further than this from the picture is moved back onto it.
constexpr double kSoundTrackDrift = 0.1;
// Frame arithmetic on seconds: a time set from a frame number must land on that frame.
constexpr double kFrameEpsilon = 1e-9;
}  // namespace

std::int64_t VideoPlayer::currentFrameCount() const { return world().time().frameCount; }

bool VideoPlayer::isPrepared() const { return preparedFrom_ >= 0 && currentFrameCount() >= preparedFrom_; }

void VideoPlayer::trace(const char* op) {
  world().trace().event("film").str("node", node().name()).str("op", op).str("film", film ? film->name : "");
}

void VideoPlayer::traceSeek() {
  world().trace().event("film").str("node", node().name()).str("op", "seek").str("film", film ? film->name : "").num(
      "frame", frame_);
}

void VideoPlayer::prepare() {
  if (!film) {
    PlatformLog::warning("VideoPlayer on node \"" + node().name() + "\" has no film to prepare");
    return;
  }
  if (preparedFrom_ >= 0) return;
  preparedFrom_ = currentFrameCount() + 1;
  // The picture keeps its buffer from one showing to the next: only a film of another size
  // allocates.
  if (picture_.width() != film->width || picture_.height() != film->height) picture_.resize(film->width, film->height);
  drawnFrame_ = -1;
  soundTrackSource();  // made now rather than in the middle of playback
  trace("prepare");
}

void VideoPlayer::play() {
  prepare();
  if (preparedFrom_ < 0 || (playRequested_ && !ended_)) return;
  if (ended_) setFrame(0);
  playRequested_ = true;
  playStart_ = std::max(preparedFrom_, currentFrameCount());
  trace("play");
}

void VideoPlayer::pause() {
  if (playRequested_) trace("pause");
  playRequested_ = false;
  if (AudioSource* s = audioOutput.get()) s->pause();
}

void VideoPlayer::stop() {
  const bool wasPrepared = preparedFrom_ >= 0;
  preparedFrom_ = -1;
  playRequested_ = false;
  ended_ = false;
  time_ = 0;
  frame_ = 0;
  drawnFrame_ = -1;
  if (AudioSource* s = audioOutput.get()) s->stop();
  if (wasPrepared) trace("stop");
}

void VideoPlayer::setFrame(std::int64_t frame) {
  if (!film || film->frameCount <= 0) return;
  frame_ = std::clamp<std::int64_t>(frame, 0, film->frameCount - 1);
  time_ = static_cast<double>(frame_) / film->frameRate;
  ended_ = false;
  AudioSource* s = audioOutput.get();
  if (s && s->isPlaying()) s->setTime(static_cast<float>(time_));
  traceSeek();
}

const FrameTarget* VideoPlayer::texture() {
  if (!isPrepared()) return nullptr;
  if (drawnFrame_ != frame_) {
    if (film->draw) film->draw(frame_, picture_);
    drawnFrame_ = frame_;
  }
  return &picture_;
}

void VideoPlayer::advance(float deltaTime) {
  if (isPlaying() && currentFrameCount() > playStart_) {
    time_ += deltaTime;
    const std::int64_t frame = static_cast<std::int64_t>(std::floor(time_ * film->frameRate + kFrameEpsilon));
    if (frame >= film->frameCount) {
      reachEnd();
    } else {
      frame_ = frame;
    }
  }
  syncSoundTrack();
}

void VideoPlayer::reachEnd() {
  if (isLooping) {
    time_ = std::fmod(time_, film->length());
    frame_ = std::min(film->frameCount - 1, static_cast<std::int64_t>(std::floor(time_ * film->frameRate + kFrameEpsilon)));
  } else {
    frame_ = film->frameCount - 1;
    time_ = film->length();
    playRequested_ = false;
    ended_ = true;
    if (AudioSource* s = audioOutput.get()) s->stop();
    trace("end");
  }
  if (!loopPointReached) return;
  // Runs inside the video step rather than a component handler, so it is guarded here.
  try {
    loopPointReached(*this);
  } catch (const std::exception& e) {
    world().reportException(*this, "loopPointReached", e.what());
  }
}

AudioSource* VideoPlayer::soundTrackSource() {
  if (AudioSource* s = audioOutput.get()) return s;
  if (!film || !film->soundTrack) return nullptr;
  AudioSource* s = node().getComponent<AudioSource>();
  if (!s) s = &node().addComponent<AudioSource>();
  audioOutput = s;
  return s;
}

// The sound track runs on unscaled time like every sound; it follows the picture by taking
// the time scale as its pitch, pausing while time stands still, and seeking when it drifts.
void VideoPlayer::syncSoundTrack() {
  if (!film || !film->soundTrack) return;
  AudioSource* s = audioOutput.get();
  if (!s) return;
  const float scale = world().time().timeScale;
  if (!isPlaying() || scale <= 0 || time_ >= film->soundTrack->length()) {
    if (s->isPlaying()) s->pause();
    return;
  }
  s->pitch = scale;
  if (!s->isPlaying()) {
    if (s->isPaused() && s->clip == film->soundTrack) {
      s->unPause();
    } else {
      s->clip = film->soundTrack;
      s->loop = false;
      s->setTime(static_cast<float>(time_));
      s->play();
    }
  }
  if (std::fabs(s->time() - time_) > kSoundTrackDrift) s->setTime(static_cast<float>(time_));
}

void VideoPlayer::onEnable() { VideoSystem::of(world()).add(*this); }

void VideoPlayer::onDisable() {
  if (VideoSystem* system = world().tryService<VideoSystem>()) system->remove(*this);
  if (AudioSource* s = audioOutput.get()) s->pause();
}

}  // namespace engine
