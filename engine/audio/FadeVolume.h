#pragma once
#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;
class Tweens;

// Tweens the source's volume to `target` over `duration` seconds; the tween dies quietly with
// the source. Like every tween it runs on game time unless asked for unscaledTime().
Tween fadeVolume(Tweens& tweens, AudioSource& source, float target, float duration);

}  // namespace engine
