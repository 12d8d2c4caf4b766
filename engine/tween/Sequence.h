#pragma once
#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, itself a tween (pause, kill, loops, ease; linear by default). Tweens
// added to a sequence are driven by it from then on: control them through the sequence.
// A tween starts (reads where its target stands) when the sequence reaches it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  Sequence(Tweens& owner, TweenHandle handle) : Tween(owner, handle) {}

  // At the end of the sequence so far.
  Sequence& append(const Tween& tween);
  // At the same time as the last thing added (tween, interval or callback).
  Sequence& join(const Tween& tween);
  // At `time` seconds from the sequence's start; the sequence grows to hold it.
  Sequence& insert(float time, const Tween& tween);
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(TweenCallback callback);
  Sequence& insertCallback(float time, TweenCallback callback);

  // The length of one run, without delay and loops.
  float duration() const;
};

}  // namespace engine
