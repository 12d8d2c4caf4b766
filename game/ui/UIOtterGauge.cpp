/*
 * Reads the otter node's components every frame and drives the group's opacity, the fill's height,
 * the jitter's strength and the pop from them. A missing otter or animator counts as not pulling.
 */
#include "game/ui/UIOtterGauge.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/Sounds.h"
#include "game/ui/UINoise.h"
#include "game/visitors/otter/OtterPullStates.h"
#include "game/visitors/otter/otter_gauge.h"
#include "game/visitors/otter_controller.h"

void UIOtterGauge::onEnable() { show(); }

void UIOtterGauge::update() { show(); }

void UIOtterGauge::show() {
  engine::Node* otterNode = otter.get();
  const auto* animator = otterNode ? otterNode->getComponent<engine::AnimationController>() : nullptr;
  const auto* gauge = otterNode ? otterNode->getComponent<otter_gauge>() : nullptr;
  const auto* otterRules = otterNode ? otterNode->getComponent<otter_controller>() : nullptr;
  const bool shown = animator && otter_states::isPulling(*animator);

  // Hidden by opacity, not by deactivating the node, so update() keeps running and notices the
  // next pull.
  if (auto* group = node().getComponent<engine::ui::CanvasGroup>()) group->alpha = shown ? 1.0f : 0.0f;
  // The top anchor is the filled share: a value of 3 with a maximum of 4 gives 0.75. A maximum of
  // 0 is skipped, as it would divide by zero.
  if (engine::Node* f = fill.get())
    if (auto* rect = f->getComponent<engine::ui::RectTransform>(); rect && gauge && gauge->max != 0)
      rect->anchorMax = {1, engine::clamp01(gauge->value() / gauge->max)};

  if (engine::Node* jitter = shake.get())
    if (auto* noise = jitter->getComponent<UINoise>(); noise && otterRules)
      noise->fade = engine::clamp01(otterRules->overdrive / 0.2f);

  // Fires only on the change from hidden to shown, so prevPullState must be updated after this
  // test.
  if (shown && !prevPullState) {
    if (Sounds::instance) Sounds::PlayOneShot(SoundEvent::otter_show_gauge);
    engine::Tweens::of(world()).punchScale(node(), {0.2f, 0.2f, 0.2f}, 0.2f, 10, 1);
  }
  prevPullState = shown;
}
