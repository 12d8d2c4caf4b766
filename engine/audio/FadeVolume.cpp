/*
 * Both callbacks capture the source by reference, so passing it as the tween's first argument
 * matters.
 */
#include "engine/audio/FadeVolume.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween fadeVolume(Tweens& tweens, AudioSource& source, float target, float duration) {
  return tweens.floatTo(
      source, [&source] { return source.volume; }, [&source](float v) { source.volume = v; }, target, duration);
}

}  // namespace engine
