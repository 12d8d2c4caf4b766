/*
 * Composes film frames in a draw list that lives from one frame to the next. begin() empties the
 * list and resets the camera, place() adds posed puppets under the camera's transform, and
 * finish() rasterizes the list and copies the pixels out. One PuppetInstance serves all
 * placements, so each puppet is posed and drawn before the next takes it over.
 */
#include "engine/scene/FilmStage.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/PlatformLog.h"
#include "engine/render/PixelFormat.h"
#include "engine/video/FrameTarget.h"

namespace engine {

FilmStage::FilmStage(int width, int height) : frame_(width, height) { begin(); }

void FilmStage::begin() {
  list_.clear();
  background_ = {0, 0, 0, 1};
  camera({0, 0});
}

void FilmStage::camera(Vec2 centre, float orthographicSize) {
  view_ = CameraView::of(centre, orthographicSize, {}, frame_.width(), frame_.height());
  // The camera's map is replaced, not stacked, so repeated calls do not compound. A transform
  // pushed through list() must be popped before this, or it would be the one removed here.
  list_.popTransform();
  list_.pushTransform(view_.worldToPixels);
}

void FilmStage::place(const std::shared_ptr<const Puppet>& puppet, std::string_view look, std::string_view clip,
                      float time, const Placement& placement) {
  if (!puppet) return;
  instance_.setPuppet(puppet);
  const int clipIndex = puppet->clipIndex(clip);
  if (clipIndex >= 0) {
    instance_.pose(clipIndex, time, false);
  } else {
    instance_.restPose();
    if (warned_.first(clip)) PlatformLog::warning("film: no clip \"" + std::string(clip) + "\" in " + puppet->source());
  }
  int lookIndex = puppet->lookIndex(look);
  if (lookIndex < 0) {
    lookIndex = 0;
    if (warned_.first(look)) PlatformLog::warning("film: no look \"" + std::string(look) + "\" in " + puppet->source());
  }
  // Scale and mirror act first, about the puppet's own origin: with flipX, scale 2 and position x
  // = 10, local x = 1 lands at 8.
  list_.pushTransform(render::Transform2D::translation(placement.position.x, placement.position.y) *
                      render::Transform2D::scaling(placement.flipX ? -placement.scale : placement.scale, placement.scale));
  instance_.draw(list_, lookIndex, placement.tint);
  list_.popTransform();
}

void FilmStage::finish(FrameTarget& target) {
  frame_.clear(background_);
  rasterizer_.render(list_, frame_);
  // Only the overlap is copied, without rescaling; a larger target keeps its remaining pixels.
  const int width = std::min(frame_.width(), target.width()), height = std::min(frame_.height(), target.height());
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = frame_.row(y);
    std::uint8_t* out = target.pixel(0, y);
    for (int x = 0; x < width; ++x, out += 4) {
      // Opaque pixels (nearly all of a film's) are the same straight, bytes in packed order.
      if (render::pixel::alpha(row[x]) == 255) {
        std::memcpy(out, &row[x], 4);
        continue;
      }
      const render::Rgba8 c = render::pixel::unpremultiply(row[x]);
      out[0] = c.r;
      out[1] = c.g;
      out[2] = c.b;
      out[3] = c.a;
    }
  }
}

}  // namespace engine
