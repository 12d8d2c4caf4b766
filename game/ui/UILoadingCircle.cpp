/*
 * Copies the start-up pass's progress into the image's fill amount; while either component is
 * missing the fill stays as it was.
 */
#include "game/ui/UILoadingCircle.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/flow/UIStartupLoadScene.h"

void UILoadingCircle::update() {
  auto* image = node().getComponent<engine::ui::Image>();
  const auto* pass = loadingState ? loadingState->getComponent<UIStartupLoadScene>() : nullptr;
  if (image && pass) image->setFillAmount(pass->progress);
}
