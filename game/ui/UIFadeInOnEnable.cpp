/*
 * Runs the fade in two stages: onEnable() clears the alphas and raises a request, and update()
 * turns the request into tweens once nothing blocks it. The group and the graphic are looked up
 * once, in awake(), and fade independently.
 */
#include "game/ui/UIFadeInOnEnable.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

void UIFadeInOnEnable::awake() {
  canvasGroup = node().getComponent<engine::ui::CanvasGroup>();
  graphic = node().getComponent<engine::ui::Graphic>();
}

void UIFadeInOnEnable::onEnable() {
  requestFadeIn = true;
  // Zeroed here rather than when the tween starts, so a blocked fade waits invisible instead of at
  // its old alpha.
  if (engine::ui::CanvasGroup* group = canvasGroup.get()) group->alpha = 0;
  if (engine::ui::Graphic* g = graphic.get()) g->color.a = 0;
}

void UIFadeInOnEnable::update() {
  if (!requestFadeIn || fadeBlocked) return;
  // Cleared as the fade starts, so later frames do not start it again.
  requestFadeIn = false;
  engine::Tweens& tweens = engine::Tweens::of(world());
  if (engine::ui::CanvasGroup* group = canvasGroup.get())
    groupFade_ = tweens
                     .floatTo(*group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1,
                              fadeDuration)
                     .unscaledTime();
  if (engine::ui::Graphic* g = graphic.get())
    graphicFade_ =
        tweens.floatTo(*g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, 1, fadeDuration).unscaledTime();
}

void UIFadeInOnEnable::onDisable() {
  if (auto* tweens = world().tryService<engine::Tweens>()) {
    tweens->complete(groupFade_);
    tweens->complete(graphicFade_);
  }
}
