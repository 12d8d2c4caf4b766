/*
 * Holds the pending requests and, after each frame, writes and drops those whose time has come.
 */
#include "engine/scene/ScreenshotSchedule.h"

#include "engine/core/World.h"
#include "engine/render/WritePng.h"
#include "engine/scene/SceneRenderer.h"

namespace engine {

void ScreenshotSchedule::add(ScreenshotRequest request) { pending_.push_back(std::move(request)); }

bool ScreenshotSchedule::afterFrame(World& world, std::string& error) {
  const Time& time = world.time();
  // Half a frame is added so that the nearest frame takes the picture: at 0.1 s a frame, a request
  // for 1.04 s is due at 1.0 s, where now is 1.05.
  const double now = double(time.unscaledTime) + 0.5 * double(time.unscaledDeltaTime);
  const render::Framebuffer* frame = nullptr;
  bool ok = true;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->time > now) {
      ++it;
      continue;
    }
    if (!frame) frame = &SceneRenderer::of(world).render();
    if (!render::writePng(*frame, it->path)) {
      error = "cannot write the screenshot " + it->path;
      ok = false;
    }
    // A failed request is dropped too, so it is not tried again.
    it = pending_.erase(it);
  }
  return ok;
}

}  // namespace engine
