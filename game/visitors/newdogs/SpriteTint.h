#pragma once
#include "engine/core/ObjectRegistry.h"
#include "engine/render/Color.h"
#include "engine/scene/SpriteRenderer.h"

// The tints the halo and the auras compare and set. A tint is "the same" within a squared
// distance of 1e-10, as the rules compare them.
namespace sprite_tint {

inline constexpr engine::render::Color kHidden{1, 1, 1, 0};
inline constexpr engine::render::Color kShown{1, 1, 1, 1};

inline bool is(const engine::Ref<engine::SpriteRenderer>& sprite, engine::render::Color tint) {
  const engine::SpriteRenderer* s = sprite.get();
  if (!s) return false;
  const engine::render::Color& c = s->color;
  const float dr = c.r - tint.r, dg = c.g - tint.g, db = c.b - tint.b, da = c.a - tint.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

inline void set(const engine::Ref<engine::SpriteRenderer>& sprite, engine::render::Color tint) {
  if (engine::SpriteRenderer* s = sprite.get()) s->color = tint;
}

// The auras keep their colour channels at 255 (full white); the renderer's channels end at 1.
inline engine::render::Color fromChannels(float r, float g, float b, float alpha) {
  auto channel = [](float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); };
  return {channel(r), channel(g), channel(b), alpha};
}

}  // namespace sprite_tint
