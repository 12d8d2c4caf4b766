#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/video/Film.h"
#include "engine/video/FrameTarget.h"

namespace engine {

// Plays a film on a node. Preparing takes one frame: a film asked to prepare (or to play)
// counts as prepared from the next frame on. Playback advances on scaled game time, so a time
// scale of 0 holds it; a film stops on its last frame unless it loops. The picture of the
// current frame is drawn when asked for, once per frame change. A disabled player keeps its
// place and holds still; the next showing continues unless someone stops it.
class VideoPlayer : public Component {
  CP_COMPONENT(VideoPlayer)
 public:
  std::shared_ptr<const Film> film;  // change it only while stopped
  bool isLooping = false;
  // Plays the film's sound track; when empty, the node's audio source (added if missing).
  Ref<AudioSource> audioOutput;
  // Called when the film reaches its end, each time round when looping.
  std::function<void(VideoPlayer&)> loopPointReached;

  void prepare();
  // Prepares first if needed; a film that had ended starts again from frame 0.
  void play();
  void pause();
  // Back to frame 0 and unprepared.
  void stop();

  bool isPrepared() const;
  bool isPlaying() const { return playRequested_ && isPrepared(); }
  // True once a film that does not loop has stopped on its last frame; cleared by play(),
  // stop() and seeking.
  bool reachedEnd() const { return ended_; }

  std::int64_t frame() const { return frame_; }
  // Seeks (within the film's frames); the sound track follows.
  void setFrame(std::int64_t frame);
  std::int64_t frameCount() const { return film ? film->frameCount : 0; }
  double time() const { return time_; }

  // The current frame's picture; null while the film is not prepared.
  const FrameTarget* texture();

  void onEnable() override;
  void onDisable() override;

  CP_METHODS(VideoPlayer, CP_METHOD(VideoPlayer, prepare), CP_METHOD(VideoPlayer, play), CP_METHOD(VideoPlayer, pause),
             CP_METHOD(VideoPlayer, stop))

 private:
  friend class VideoSystem;
  void advance(float deltaTime);
  void reachEnd();
  void syncSoundTrack();
  AudioSource* soundTrackSource();
  void trace(const char* op);
  void traceSeek();
  std::int64_t currentFrameCount() const;

  std::int64_t preparedFrom_ = -1;  // world frame from which the film counts as prepared
  std::int64_t playStart_ = 0;      // world frame in which playback began: it advances after it
  std::int64_t frame_ = 0;
  std::int64_t drawnFrame_ = -1;
  double time_ = 0;
  bool playRequested_ = false;
  bool ended_ = false;
  FrameTarget picture_;
};

}  // namespace engine
