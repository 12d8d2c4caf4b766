#pragma once
#include "engine/anim/StateHook.h"
#include "game/audio/SoundEvent.h"

// The shapes most sound hooks share: one action when their state is entered and one when it
// is left, each playing, starting or stopping one event through the registry. A hook class is
// a named subclass, so that every hook of the animation data stays its own type.
namespace sound_hook {

struct Nothing {
  static void run() {}
};
// The event once, at volume scale 1 and the source's pitch.
template <SoundEvent E>
struct Once {
  static void run();
};
template <SoundEvent E>
struct Start {
  static void run();
};
template <SoundEvent E>
struct Stop {
  static void run();
};
// Two actions in order.
template <class First, class Then>
struct Both {
  static void run() {
    First::run();
    Then::run();
  }
};

void playOnce(SoundEvent event);
void start(SoundEvent event);
void stop(SoundEvent event);

template <SoundEvent E>
void Once<E>::run() { playOnce(E); }
template <SoundEvent E>
void Start<E>::run() { start(E); }
template <SoundEvent E>
void Stop<E>::run() { stop(E); }

}  // namespace sound_hook

template <class OnEnter, class OnExit = sound_hook::Nothing>
class SoundHook : public engine::StateHook {
 public:
  void onStateEnter(engine::AnimationController&, const engine::AnimationStateInfo&, int) override { OnEnter::run(); }
  void onStateExit(engine::AnimationController&, const engine::AnimationStateInfo&, int) override { OnExit::run(); }
};

// Sounds for as long as its state is current.
template <SoundEvent E>
using LoopWhileInState = SoundHook<sound_hook::Start<E>, sound_hook::Stop<E>>;
template <SoundEvent E>
using OnceOnEnter = SoundHook<sound_hook::Once<E>>;
template <SoundEvent E>
using OnceOnExit = SoundHook<sound_hook::Nothing, sound_hook::Once<E>>;
