/*
 * Adds up frame time in count: past 0.5 s the sprite goes off, past 1 s it returns and count
 * restarts from 0, dropping any excess.
 */
#include "game/visitors/dogvision/dogVision_icon.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

void dogVision_icon::awake() { sprite = node().getComponent<engine::SpriteRenderer>(); }

void dogVision_icon::update() {
  count += world().time().deltaTime;
  engine::SpriteRenderer* image = sprite.get();
  if (count > 0.5f && image && image->enabled()) image->setEnabled(false);
  if (count > 1) {
    if (image) image->setEnabled(true);
    count = 0;
  }
}
