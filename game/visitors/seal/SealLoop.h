#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectRegistry.h"
#include "game/audio/SoundEvent.h"

namespace engine {
class Node;
class World;
}  // namespace engine

// One of the seal's two travelling loops (the slide's and the swim's). Each loop is heard from
// the node of its own source, which the seal moves, and it is faded in and out rather than
// cut, so a press and a release sound like the seal setting off and coming to rest. The
// source is looked up when the seal first appears and kept, so the check made every frame
// costs no search of the registry.
class SealLoop {
 public:
  explicit SealLoop(SoundEvent loop) : loop_(loop) {}

  // The loop's source from the registry (Sounds::Get, which throws when it has none).
  engine::AudioSource& source();
  engine::Node& node() { return source().node(); }

  // Fades the source's volume to `volume` over `seconds` of game time. A fade still running on
  // the source gives way to the new one, so the last press or release decides.
  void fade(engine::World& world, float volume, float seconds);
  // Plays the loop and fades it in: a loop paused at silence goes on where it stopped.
  void fadeIn(engine::World& world, float seconds);
  // A loop faded out to silence is paused, so the next fade-in resumes it where it was.
  void pauseWhenSilent();

 private:
  SoundEvent loop_;
  engine::Ref<engine::AudioSource> source_;
};
