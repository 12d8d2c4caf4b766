#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioMixerGroup;
class AudioSystem;

// A playable voice holder on a node: its own clip (play, loop, pause) and any number of
// overlapping one-shots. Its fields are read by the mixer every block, so a caller may set
// volume and pitch each frame. Playback advances with unscaled time. A source whose node is
// deactivated or destroyed stops, one-shots included.
class AudioSource : public Component {
  CP_COMPONENT(AudioSource)
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;  // used within [0, 1]
  float pitch = 1;   // negative plays backward
  bool loop = false;
  bool mute = false;  // a muted source goes on playing, silently
  bool playOnAwake = false;  // plays each time the source becomes enabled
  AudioMixerGroup* outputAudioMixerGroup = nullptr;  // null: straight to the output

  ~AudioSource() override;

  // Plays the clip from its start (its end for a negative pitch), or from a time set while it
  // was stopped. Restarts a playing clip; a paused source continues where it was instead.
  void play();
  // Plays `oneShotClip` once over whatever the source plays, ignoring `clip` and `loop` but
  // following volume (times volumeScale), pitch and mute.
  void playOneShot(const std::shared_ptr<const AudioClip>& oneShotClip, float volumeScale = 1);
  // Ends the clip and the one-shots.
  void stop();
  void pause();
  void unPause();
  // True while the clip or any one-shot sounds; false while paused.
  bool isPlaying() const { return voiceCount_ > pausedCount_; }
  bool isPaused() const { return pausedCount_ > 0; }

  // The clip's playback position. Set while stopped, it is where the next play() begins.
  float time() const;
  void setTime(float seconds);
  std::int64_t timeSamples() const;
  void setTimeSamples(std::int64_t samples);

  void onEnable() override;
  void onDisable() override;

  CP_METHODS(AudioSource, CP_METHOD(AudioSource, play), CP_METHOD(AudioSource, stop), CP_METHOD(AudioSource, pause),
             CP_METHOD(AudioSource, unPause))

 private:
  friend class AudioSystem;
  AudioSystem& system();
  bool canPlay(const char* what);
  void trace(const char* op, const AudioClip* shown, float shownVolume);
  // The clip that time() refers to: the one sounding, else the one the next play() starts.
  const AudioClip* playingClip() const;
  double positionFrames() const;
  void seek(double frames);

  AudioSystem* system_ = nullptr;  // set on the first play; the world's audio service
  int clipVoice_ = -1;             // the voice playing `clip`, -1 when none
  int voiceCount_ = 0;
  int pausedCount_ = 0;
  std::int64_t pendingStart_ = -1;  // where the next play() starts (fixed point), -1: the natural start
};

}  // namespace engine
