/*
 * Options are written straight into the pooled record, while pause, play and kill are passed to
 * the owning library. Each option looks its handle up anew, so on a default-made or ended tween it
 * changes nothing and still returns *this for the rest of the chain.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweens.h"

namespace engine {

// The non-const find() runs here, even from a const method, so the tween leaves its lane before an
// option changes the record.
TweenRecord* Tween::record() const { return owner_ ? owner_->find(handle_) : nullptr; }

Tween& Tween::ease(Ease ease) {
  if (TweenRecord* r = record()) r->ease = ease;
  return *this;
}

Tween& Tween::delay(float seconds) {
  if (TweenRecord* r = record()) r->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::loops(int count, LoopType type) {
  if (TweenRecord* r = record()) {
    // A sequence has to know where its children end.
    r->loops = count < 0 ? (r->parent == TweenRecord::kNone ? -1 : 1) : count;
    r->loopType = type;
    // With a duration of 1 and loops going from 1 to 3, loop 0's window end moves from 0.99999 to
    // 1.
    if (r->started) r->enterLoop(r->loop);  // the end may have moved
  }
  return *this;
}

Tween& Tween::relative(bool on) {
  if (TweenRecord* r = record()) r->relative = on;
  return *this;
}

Tween& Tween::from() {
  if (TweenRecord* r = record()) r->isFrom = true;
  return *this;
}

Tween& Tween::unscaledTime(bool on) {
  if (TweenRecord* r = record()) r->unscaled = on;
  return *this;
}

Tween& Tween::onComplete(TweenCallback callback) {
  if (TweenRecord* r = record()) r->onComplete = callback;
  return *this;
}

Tween& Tween::onUpdate(TweenCallback callback) {
  if (TweenRecord* r = record()) {
    r->onUpdate = callback;
    // An empty callback clears the flag, which lets the tween use a lane again.
    r->hasOnUpdate = static_cast<bool>(callback);
  }
  return *this;
}

void Tween::pause() {
  if (owner_) owner_->pause(handle_);
}

void Tween::play() {
  if (owner_) owner_->play(handle_);
}

void Tween::kill(bool complete) {
  if (owner_) owner_->kill(handle_, complete);
}

void Tween::complete() { kill(true); }

bool Tween::isActive() const { return owner_ && owner_->isActive(handle_); }

bool Tween::isPlaying() const { return owner_ && owner_->isPlaying(handle_); }

}  // namespace engine
