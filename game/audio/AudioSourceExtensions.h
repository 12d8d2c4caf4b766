#pragma once

namespace engine {
class AudioSource;
}

// What the registry adds to a plain audio source.
class AudioSourceExtensions {
 public:
  // Plays the source's current clip once over whatever it plays, at `volume` times its own
  // volume.
  static void PlayOneShot(engine::AudioSource& s, float volume);
};
