/*
 * Showing the node zeroes its alphas at once and leaves a request; the first update that finds
 * fadeBlocked clear consumes the request and starts one tween for each target the node has.
 * Between those two steps other components can set fadeBlocked, which delays the fade without
 * losing it.
 */
#include "game/ui/effects/UIFadeInOnEnable.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

void UIFadeInOnEnable::awake() {
  canvasGroup = node().getComponent<engine::ui::CanvasGroup>();
  graphic = node().getComponent<engine::ui::Graphic>();
}

void UIFadeInOnEnable::onEnable() {
  requestFadeIn = true;
  if (auto* group = canvasGroup.get()) group->alpha = 0;
  if (auto* g = graphic.get()) g->color.a = 0;
}

void UIFadeInOnEnable::update() {
  if (!requestFadeIn || fadeBlocked) return;
  // Cleared before the tweens start, so later frames do not start them again; only the next
  // onEnable sets it.
  requestFadeIn = false;
  engine::Tweens& tweens = engine::Tweens::of(world());
  if (auto* group = canvasGroup.get())
    groupFade_ = tweens
                     .floatTo(*group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1,
                              fadeDuration)
                     .unscaledTime();
  if (auto* g = graphic.get())
    graphicFade_ =
        tweens.floatTo(*g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, 1, fadeDuration).unscaledTime();
}

// Ends both tweens with the showing, so neither keeps writing alpha after the next onEnable has
// zeroed it.
void UIFadeInOnEnable::onDisable() {
  groupFade_.kill(true);
  graphicFade_.kill(true);
}
