/*
 * Carries the picture's aspect through the node's AspectRatio: one component fills it from the
 * screen, the next clamps it, and the last ones apply it to a camera or an interface. The frame
 * orders in the header matter, as each step reads what the one before wrote. The bar camera works
 * out the same viewport to decide whether it is needed.
 */
#include "game/display/AspectComponents.h"

#include <algorithm>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Screen.h"
#include "game/display/AspectViewport.h"
#include "game/display/ScreenManager.h"

namespace {

// The viewport for the component's node. Without an AspectRatio there the screen's aspect stands
// in for it, the ratio of the two is 1 and the picture fills the screen.
AspectViewport viewportOf(const engine::Component& c) {
  const auto* ratio = c.node().getComponent<AspectRatio>();
  const engine::DeviceInfo& screen = engine::ui::screenOf(c.world());
  const float screenAspect = ScreenManager::Instance ? ScreenManager::Instance->aspect
                                                     : float(screen.screenWidth) / float(std::max(1, screen.screenHeight));
  return AspectViewport::of(ratio ? ratio->aspectRatio : screenAspect, screenAspect, screen.screenWidth, screen.screenHeight);
}

}  // namespace

void AspectRatioFromScreen::update() {
  // Written anew each frame, so the clamp starts from the screen's aspect and not from its own
  // last result.
  if (auto* ratio = node().getComponent<AspectRatio>(); ratio && ScreenManager::Instance)
    ratio->aspectRatio = ScreenManager::Instance->aspect;
}

void ClampAspectRatio::update() {
  auto* ratio = node().getComponent<AspectRatio>();
  if (!ratio || !clampSettings) return;
  const bool small = ScreenManager::Instance && ScreenManager::Instance->isSmall;
  const auto& range = small ? clampSettings->smallScreenClamp : clampSettings->defaultClamp;
  // With the default range an aspect of 2.4 becomes 2.2. On a 2400 x 1000 screen the viewport is
  // then about 2200 pixels wide, with a bar of 100 on either side.
  ratio->aspectRatio = std::clamp(ratio->aspectRatio, range.min, range.max);
}

void ApplyAspectRatioToCamera::update() {
  if (auto* camera = node().getComponent<engine::Camera>()) camera->rect = viewportOf(*this).rect;
}

void ApplyAspectRatioToUI::update() {
  auto* ratio = node().getComponent<AspectRatio>();
  auto* fitter = node().getComponent<engine::ui::AspectRatioFitter>();
  if (ratio && fitter) fitter->aspectRatio = ratio->aspectRatio;
}

void EnableCameraIfAspectWasClamped::update() {
  auto* camera = node().getComponent<engine::Camera>();
  if (!camera) return;
  // Switched off before the check below: this camera is in the list too and must not count itself
  // as on.
  camera->setEnabled(!viewportOf(*this).fillsScreen);
  if (camera->enabled()) return;
  // Something must draw: with every other camera off, this one fills the screen. The cameras
  // are looked for again only when objects come or go (a search walks every node).
  if (const std::uint64_t revision = world().registry().revision(); revision != searched_) {
    cameras_.clear();
    world().findObjectsOfType(cameras_, true);
    searched_ = revision;
  }
  const bool anyOn =
      std::any_of(cameras_.begin(), cameras_.end(), [](const engine::Camera* c) { return c->isActiveAndEnabled(); });
  if (!anyOn) camera->setEnabled(true);
}
