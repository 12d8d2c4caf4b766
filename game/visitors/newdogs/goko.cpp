/*
 * Shows and hides a halo sprite through its tint, closing it by a delayed trigger.
 */
#include "game/visitors/newdogs/goko.h"

#include "engine/core/Node.h"
#include "game/records/GameSession.h"
#include "game/visitors/newdogs/SpriteTint.h"

void goko::triggerOn() {
  if (auto* a = anim.get()) a->setTrigger("goko_out");
}

void goko::start() {
  anim = node().getComponent<engine::AnimationController>();
  sprite = node().getComponent<engine::SpriteRenderer>();
  sprite_tint::set(sprite, sprite_tint::kHidden);
  if (GameSession::hotokeFound()) {
    sprite_tint::set(sprite, sprite_tint::kShown);
    // Parked at the end of the closing clip, where update() finds it finished and hides the
    // sprite.
    if (auto* a = anim.get()) a->play("goko_disappear", 0, 1);
  }
}

void goko::update() {
  engine::AnimationController* a = anim.get();
  if (!a) return;
  // A call scheduled late in the opening can arrive after that state has ended; the reset below
  // drops its trigger.
  if (a->isInState("goko_appear") && sprite_tint::is(sprite, sprite_tint::kShown))
    invoke("triggerOn", 0.5f);
  else if (!a->isInState("goko_appear"))
    a->resetTrigger("goko_out");
  if (a->isInState("goko_disappear") && a->normalizedTime() > 0.99f) sprite_tint::set(sprite, sprite_tint::kHidden);
}
