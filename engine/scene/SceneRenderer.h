#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class Camera;
class SpriteRenderer;
class World;

// Draws a frame of the world (a world service, made on first use): every enabled camera in
// ascending depth (equal depths in hierarchy order) clears its viewport and draws the sprites
// it sees, sorted by sorting layer, order in layer and hierarchy order; then the interface's
// canvases go on top. Areas no camera covers stay black. The host presents the framebuffer or
// writes it as PNG.
//
// The framebuffer has the screen's size (DeviceInfo) up to 1920 x 1080 (1080 x 1920 standing
// up); a larger screen gets a picture of the same shape within that size, for the host to
// scale. Buffers are kept between frames, so a steady frame allocates nothing.
class SceneRenderer {
 public:
  static constexpr int kMaxLongSide = 1920;
  static constexpr int kMaxShortSide = 1080;

  explicit SceneRenderer(World& world);
  static SceneRenderer& of(World& world);

  struct Size {
    int width = 0, height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
  };
  // The framebuffer's size for a screen of that many pixels.
  static Size frameSize(int screenWidth, int screenHeight);

  // Renders the world as it stands now into the renderer's own framebuffer, sized by
  // frameSize for the screen.
  const render::Framebuffer& render();
  const render::Framebuffer& frame() const { return frame_; }
  // Renders into a framebuffer the host sized (a window's back buffer); the interface is
  // scaled from the screen's size to it.
  void render(render::Framebuffer& target);

 private:
  struct SpriteEntry {
    SpriteRenderer* sprite;
    int layer;
    int order;
    std::uint32_t hierarchy;
  };
  struct CameraEntry {
    Camera* camera;
    float depth;
    std::uint32_t hierarchy;
  };
  void gather();
  void drawCamera(const Camera& camera, render::Framebuffer& target);
  void drawInterface(render::Framebuffer& target);
  static void clearViewport(render::Framebuffer& target, const render::PixelRect& viewport, render::Color color);

  World& world_;
  render::DrawList list_;
  render::Rasterizer rasterizer_;
  render::Framebuffer frame_;
  std::vector<SpriteEntry> sprites_;
  std::vector<CameraEntry> cameras_;
};

}  // namespace engine
