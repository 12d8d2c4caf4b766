/*
 * Applies both values on each update, so a change made to the sprite elsewhere lasts only until
 * the next one. The layer name is assigned only when different.
 */
#include "game/ui/effects/SetSortingLayer.h"

#include "engine/core/Node.h"
#include "engine/scene/SpriteRenderer.h"

void SetSortingLayer::update() {
  auto* sprite = node().getComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  if (sprite->sortingLayerName != sortingLayerName) sprite->sortingLayerName = sortingLayerName;
  sprite->sortingOrder = sortingOrder;
}
