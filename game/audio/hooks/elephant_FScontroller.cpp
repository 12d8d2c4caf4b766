/*
 * Holds back the elephant's animation and sprite while the pre-footstep sound plays, then ties the
 * melt counter's node to the animation state. onEnable hides and starts the sound, update polls
 * for its end, and onDisable gives the counter back.
 */
#include "game/audio/hooks/elephant_FScontroller.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/core/Node.h"
#include "game/audio/Sounds.h"

namespace {
// The states in which the elephant keeps the dog from melting.
constexpr std::string_view kBusyStates[] = {"elephant_0_enter",         "elephant_1_loop", "elephant_1_sucking",
                                            "elephant_2_exit",          "elephant_1_AfterExhaling",
                                            "elephant_1_empty"};
constexpr std::string_view kStayState = "elephant_1_stay";
}  // namespace

void elephant_FScontroller::awake() {
  anim = node().getComponent<engine::AnimationController>();
  spr = node().getComponent<engine::SpriteRenderer>();
}

void elephant_FScontroller::onEnable() {
  if (anim) anim->setEnabled(false);
  setVisible(false);
  Sounds::PlayOneShot(SoundEvent::elephant_footstep_pre, 1);
}

void elephant_FScontroller::update() {
  // Once the sound has ended, this sets the same values again at each update.
  if (!Sounds::Get(SoundEvent::elephant_footstep_pre).isPlaying()) {
    if (anim) anim->setEnabled(true);
    setVisible(true);
  }
  // Without a controller the sprite is still shown, but the counter is left alone.
  if (!anim) return;
  const bool busy = std::any_of(std::begin(kBusyStates), std::end(kBusyStates),
                                [&](std::string_view state) { return anim->isInState(state); });
  // A state in neither group leaves the counter as it was.
  if (busy)
    setMeltCountActive(false);
  else if (anim->isInState(kStayState))
    setMeltCountActive(true);
}

// Disabling in a busy state would otherwise leave the counter switched off.
void elephant_FScontroller::onDisable() { setMeltCountActive(true); }

void elephant_FScontroller::setVisible(bool visible) {
  if (engine::SpriteRenderer* sprite = spr.get()) sprite->setEnabled(visible);
}

void elephant_FScontroller::setMeltCountActive(bool active) {
  if (engine::Node* node = meltCount.get()) node->setActive(active);
}
