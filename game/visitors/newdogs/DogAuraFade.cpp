#include "game/visitors/newdogs/DogAuraFade.h"

#include "game/visitors/newdogs/SpriteTint.h"

namespace {
// Per frame, not per second: the fade is as long in frames on every machine.
constexpr float kFadeStep = 0.02f;
constexpr float kAppearDelay = 1;
}  // namespace

void DogAuraFade::update() {
  if (engine::SpriteRenderer* s = sprite_.get()) s->color = sprite_tint::fromChannels(r, g, b, alpha);
  if (const auto* dog = hukkin.get(); dog && dog->isInState("game_dog_ke1-0_rev")) invoke("appear", kAppearDelay);
  if (bo) {
    if (alpha < 1)
      alpha += kFadeStep;
    else
      bo = false;
  }
}
