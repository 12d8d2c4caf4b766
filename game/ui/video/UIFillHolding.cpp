/*
 * Copies the hold progress into the image's fill amount on enabling and every frame; while the
 * holder, its component or the image is missing, the fill keeps its last value.
 */
#include "game/ui/video/UIFillHolding.h"

#include "engine/ui/Image.h"
#include "game/ui/UIHoldToSkipOutro.h"

void UIFillHolding::update() {
  engine::Node* holder = holdProgressObj.get();
  auto* hold = holder ? holder->getComponent<UIHoldToSkipOutro>() : nullptr;
  auto* image = node().getComponent<engine::ui::Image>();
  if (hold && image) image->setFillAmount(hold->holdProgress);
}
