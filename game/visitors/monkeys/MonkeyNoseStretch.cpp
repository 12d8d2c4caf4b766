/*
 * Copies the animator's Blend to this node's x scale in lateUpdate, touching the sprite's enabled
 * flag only when the visibility has to change.
 */
#include "game/visitors/monkeys/MonkeyNoseStretch.h"

#include "engine/core/Node.h"
#include "game/visitors/StateNames.h"

void MonkeyNoseStretch::lateUpdate() {
  engine::AnimationController* animator = monkey.get();
  engine::SpriteRenderer* sprite = nose.get();
  if (!animator || !sprite) return;
  const bool shown = state_names::isAny(shownIn, animator->currentStateName());
  if (sprite->enabled() != shown) sprite->setEnabled(shown);
  node().localScale.x = animator->getFloat("Blend");
}
