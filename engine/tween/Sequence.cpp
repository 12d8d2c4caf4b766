/*
 * Forwards each step of building a timeline to the owning Tweens, naming this sequence by its
 * handle. Without an owner the building calls do nothing, and they still return the sequence so
 * that chains keep working.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/Tweens.h"

namespace engine {

Sequence& Sequence::append(const Tween& tween) {
  // Only the added tween's handle is passed on, not the Tween object itself.
  if (owner_) owner_->addChild(handle_, tween.handle(), Tweens::Placement::Append, 0);
  return *this;
}

Sequence& Sequence::join(const Tween& tween) {
  if (owner_) owner_->addChild(handle_, tween.handle(), Tweens::Placement::Join, 0);
  return *this;
}

Sequence& Sequence::insert(float time, const Tween& tween) {
  if (owner_) owner_->addChild(handle_, tween.handle(), Tweens::Placement::Insert, time);
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  if (owner_) owner_->appendInterval(handle_, seconds);
  return *this;
}

Sequence& Sequence::appendCallback(TweenCallback callback) {
  if (owner_) owner_->addCallback(handle_, callback, Tweens::Placement::Append, 0);
  return *this;
}

Sequence& Sequence::insertCallback(float time, TweenCallback callback) {
  if (owner_) owner_->addCallback(handle_, callback, Tweens::Placement::Insert, time);
  return *this;
}

float Sequence::duration() const {
  const TweenRecord* r = record();
  // A null record reads as a length of 0.
  return r ? r->duration : 0;
}

}  // namespace engine
