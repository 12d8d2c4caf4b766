#pragma once
#include "game/audio/SoundEvent.h"

namespace engine {
class AudioSource;
class Node;
class World;
}  // namespace engine

// The seal's two travelling loops (the slide's and the swim's). Each loop is heard from the
// node of its own source, which the seal moves, and it is faded in and out rather than cut,
// so a press and a release sound like the seal setting off and coming to rest.
namespace seal_loop {

engine::AudioSource& source(SoundEvent loop);
engine::Node& node(SoundEvent loop);

// Fades the loop's source volume to `volume` over `seconds` of game time. A fade still running
// on the source gives way to the new one, so the last press or release decides.
void fade(engine::World& world, SoundEvent loop, float volume, float seconds);

// Plays the loop and fades it in: a loop paused at silence goes on where it stopped.
void fadeIn(engine::World& world, SoundEvent loop, float seconds);

// A loop faded out to silence is paused, so the next fade-in resumes it where it was.
void pauseWhenSilent(SoundEvent loop);

}  // namespace seal_loop
