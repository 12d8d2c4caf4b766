/*
 * Each update turns the node by unscaled time and sets its image's fill to the source's progress;
 * without a source, minimumFill shows.
 */
#include "content/scenes/screens/LoadingArc.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/flow/UIStartupLoadScene.h"

void LoadingArc::update() {
  node().localEulerAngles.z -= degreesPerSecond * world().time().unscaledDeltaTime;
  const float progress = source ? source->progress : 0.0f;
  if (auto* image = node().getComponent<engine::ui::Image>()) image->setFillAmount(std::max(minimumFill, progress));
}
