#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallbacks.h"
#include "engine/tween/TweenEnums.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Tweens;
struct TweenRecord;

// A running tween as game code holds it: a handle plus the library that owns it. Options
// chain: tweens.moveTo(node, target, 0.5f).ease(Ease::OutBack).delay(0.2f).onComplete(...).
// Options take effect when the tween starts; set them before adding the tween to a sequence.
// Once the tween has ended every call is a safe no-op, so a component may keep one around.
class Tween {
 public:
  Tween() = default;
  Tween(Tweens& owner, TweenHandle handle) : owner_(&owner), handle_(handle) {}

  TweenHandle handle() const { return handle_; }
  operator TweenHandle() const { return handle_; }  // NOLINT: a Tween is its handle

  Tween& ease(Ease ease);
  Tween& delay(float seconds);
  // `count` runs in all; -1 repeats forever (inside a sequence: once).
  Tween& loops(int count, LoopType type = LoopType::Restart);
  // The given value is an offset from where the target stands when the tween starts.
  Tween& relative(bool on = true);
  // Starts at the given value and goes to where the target stands: the target jumps to the
  // given value at the tween's first update, even while a delay runs.
  Tween& from();
  // Runs on unscaled time, so it moves while the game's time scale is 0 (menus while paused).
  Tween& unscaledTime(bool on = true);
  // Called once when the tween reaches its end (not when it is killed without completing).
  Tween& onComplete(TweenCallback callback);
  // Called after each update that moved the tween.
  Tween& onUpdate(TweenCallback callback);

  void pause();
  void play();
  // Ends the tween; with `complete`, it first jumps to its end and calls its completion.
  void kill(bool complete = false);
  void complete();
  bool isActive() const;
  bool isPlaying() const;

 protected:
  TweenRecord* record() const;

  Tweens* owner_ = nullptr;
  TweenHandle handle_;
};

}  // namespace engine
