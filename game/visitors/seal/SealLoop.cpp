/*
 * Keeps a reference to one looping source, fades its volume with tweens and pauses it once it is
 * silent.
 */
#include "game/visitors/seal/SealLoop.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sounds.h"

engine::AudioSource& SealLoop::source() {
  if (engine::AudioSource* kept = source_.get()) return *kept;
  engine::AudioSource& found = Sounds::Get(loop_);
  source_ = &found;
  return found;
}

void SealLoop::fade(engine::World& world, float volume, float seconds) {
  engine::AudioSource& s = source();
  engine::Tweens& tweens = engine::Tweens::of(world);
  // Without this, an older fade would go on writing the same volume alongside the new one.
  tweens.killTarget(s);
  engine::AudioSource* target = &s;
  tweens.floatTo(s, [target] { return target->volume; }, [target](float v) { target->volume = v; }, volume, seconds);
}

void SealLoop::fadeIn(engine::World& world, float seconds) {
  Sounds::Play(loop_);
  fade(world, 1, seconds);
}

void SealLoop::pauseWhenSilent() {
  // Reads source_ directly, so a loop not yet looked up is skipped rather than searched for.
  engine::AudioSource* s = source_.get();
  if (s && s->volume == 0 && s->isPlaying()) Sounds::Pause(loop_);
}
