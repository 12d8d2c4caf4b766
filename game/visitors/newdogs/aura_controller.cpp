/*
 * Steps a sprite's opacity up or down by the state the buddha's animator is in, and holds it in
 * other states. start() takes the opacity from the sprite, so the first fade continues from what
 * the scene shows.
 */
#include "game/visitors/newdogs/aura_controller.h"

#include "engine/core/Node.h"
#include "game/visitors/newdogs/SpriteTint.h"

namespace {
// Per frame, as the dog's aura: up twice as fast as it fades while the buddha rests.
constexpr float kGlowStep = 0.02f;
constexpr float kFadeStep = 0.01f;
}  // namespace

void aura_controller::start() {
  sprite_ = node().getComponent<engine::SpriteRenderer>();
  if (const engine::SpriteRenderer* s = sprite_.get()) alpha = s->alpha();
}

void aura_controller::update() {
  // Written before the step below, so a changed alpha reaches the sprite one frame later.
  if (engine::SpriteRenderer* s = sprite_.get()) s->color = sprite_tint::fromChannels(r, g, b, alpha);
  const engine::AnimationController* buddha = hotoke.get();
  if (!buddha) return;
  if (buddha->isInState("game_hotoke_4")) {
    // From 0 to full takes about 50 updates.
    if (alpha < 1) alpha += kGlowStep;
  } else if (buddha->isInState("game_hotoke_5") || buddha->isInState("game_hotoke_2 0") ||
             buddha->isInState("game_hotoke_6") || buddha->isInState("game_hotoke_0")) {
    if (alpha > 0) alpha -= kFadeStep;
  } else if (buddha->isInState("game_hotoke_in") || buddha->isInState("game_hotoke_in_end")) {
    if (alpha > 0) alpha -= kGlowStep;
  }
}
