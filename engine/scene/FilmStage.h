#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/CameraView.h"
#include "engine/scene/PuppetInstance.h"
#include "engine/scene/WarnOnce.h"

namespace engine {

class FrameTarget;

// Where a film's frame is put together from puppets: a camera like the game's (world units,
// y up), a background, and puppets drawn in the order they are placed. finish() renders the
// frame into the video player's picture. Its buffers are kept from frame to frame.
class FilmStage {
 public:
  FilmStage(int width, int height);

  // Starts a frame: the camera back at the origin with the stage's size, the background black.
  void begin();
  void camera(Vec2 centre, float orthographicSize = 5.4f);
  void background(render::Color color) { background_ = color; }

  struct Placement {
    Vec2 position;
    float scale = 1;
    bool flipX = false;
    render::Color tint{1, 1, 1, 1};
  };
  // `puppet` in `look`, posed as `clip` at normalized time `time` (wrapped when the clip loops,
  // held within 0..1 otherwise). An unknown clip draws the rest pose, an unknown look the base
  // look; each is reported once.
  void place(const std::shared_ptr<const Puppet>& puppet, std::string_view look, std::string_view clip, float time,
              const Placement& placement);
  void place(const std::shared_ptr<const Puppet>& puppet, std::string_view look, std::string_view clip, float time) {
    place(puppet, look, clip, time, Placement{});
  }
  // For shapes of the film's own, drawn in world units under the camera.
  render::DrawList& list() { return list_; }
  const CameraView& view() const { return view_; }

  // Renders what was placed and copies it into the picture (straight alpha, as films keep it).
  void finish(FrameTarget& target);
  const render::Framebuffer& frame() const { return frame_; }

 private:
  render::DrawList list_;
  render::Rasterizer rasterizer_;
  render::Framebuffer frame_;
  PuppetInstance instance_;
  CameraView view_;
  render::Color background_{0, 0, 0, 1};
  WarnOnce warned_;
};

}  // namespace engine
