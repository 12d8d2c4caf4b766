#pragma once

namespace engine {

// The mixer always renders stereo frames; in Mono mode both channels carry the same mix.
enum class AudioSpeakerMode { Mono, Stereo };

// The audio engine's settings, read with AudioSystem::getConfiguration() and applied with
// AudioSystem::reset().
struct AudioConfiguration {
  AudioSpeakerMode speakerMode = AudioSpeakerMode::Stereo;
  int dspBufferSize = 1024;  // frames per mixing block: volume changes take effect per block
  int sampleRate = 48000;
  int numRealVoices = 32;      // voices heard at once; the quietest others are silenced
  int numVirtualVoices = 512;  // voices tracked at once, heard or not
  bool operator==(const AudioConfiguration&) const = default;
};

}  // namespace engine
