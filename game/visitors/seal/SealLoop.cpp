#include "game/visitors/seal/SealLoop.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"

namespace seal_loop {

engine::AudioSource& source(SoundEvent loop) { return Sounds::Get(loop); }

engine::Node& node(SoundEvent loop) { return source(loop).node(); }

void fade(engine::World& world, SoundEvent loop, float volume, float seconds) {
  engine::AudioSource& s = source(loop);
  engine::Tweens& tweens = engine::Tweens::of(world);
  tweens.killTarget(s);
  engine::AudioSource* target = &s;
  tweens.floatTo(s, [target] { return target->volume; }, [target](float v) { target->volume = v; }, volume, seconds);
}

void fadeIn(engine::World& world, SoundEvent loop, float seconds) {
  Sounds::Play(loop);
  fade(world, loop, 1, seconds);
}

void pauseWhenSilent(SoundEvent loop) {
  engine::AudioSource& s = source(loop);
  if (s.volume == 0 && s.isPlaying()) Sounds::Pause(loop);
}

}  // namespace seal_loop
