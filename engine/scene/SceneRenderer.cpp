/*
 * Turns the world into pixels in three stages: gather collects and sorts the drawable sprites and
 * the cameras, drawCamera records and rasterizes one camera's view, and drawInterface lays the
 * interface over the result. The sorted lists are rebuilt once a frame and shared by all camera
 * passes, while the single draw list is cleared and refilled for each pass. Each pass is
 * rasterized before the next begins, so later cameras paint over earlier ones and the interface
 * over them all.
 */
#include "engine/scene/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/PixelFormat.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SortingLayers.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {

render::Transform2D toTransform(const Affine2& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

}  // namespace

SceneRenderer::SceneRenderer(World& world) : world_(world) {}

SceneRenderer& SceneRenderer::of(World& world) { return world.ensureService<SceneRenderer>(); }

// The smallest of 1 and the two side ratios is the scale, so a picture is shrunk but never
// enlarged: 2560 x 1080 gives min(1, 0.75, 1) and becomes 1920 x 810. A screen without area gives
// 0 x 0.
SceneRenderer::Size SceneRenderer::frameSize(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return {};
  const bool standing = screenHeight > screenWidth;
  const double maxWidth = standing ? kMaxShortSide : kMaxLongSide;
  const double maxHeight = standing ? kMaxLongSide : kMaxShortSide;
  const double scale = std::min({1.0, maxWidth / screenWidth, maxHeight / screenHeight});
  if (scale >= 1) return {screenWidth, screenHeight};
  // Rounding can take the short side of a very thin screen to 0, so each side keeps at least one
  // pixel: 1 x 10000 scales by 0.192 to 1 x 1920.
  return {std::max(1, static_cast<int>(std::lround(screenWidth * scale))),
          std::max(1, static_cast<int>(std::lround(screenHeight * scale)))};
}

// The reference is to the renderer's own frame, so the next call overwrites the picture.
const render::Framebuffer& SceneRenderer::render() {
  const DeviceInfo& screen = ui::screenOf(world_);
  const Size size = frameSize(screen.screenWidth, screen.screenHeight);
  if (frame_.width() != size.width || frame_.height() != size.height) frame_.resize(size.width, size.height);
  render(frame_);
  return frame_;
}

void SceneRenderer::render(render::Framebuffer& target) {
  target.clear({0, 0, 0, 1});
  gather();
  for (const CameraEntry& entry : cameras_) drawCamera(*entry.camera, target);
  drawInterface(target);
}

void SceneRenderer::gather() {
  sprites_.clear();
  cameras_.clear();
  SortingLayers& layers = SortingLayers::of(world_);
  std::uint32_t hierarchy = 0;
  auto visit = [&](Node* node) {
    if (!node->activeInHierarchy()) return true;
    for (const auto& component : node->components()) {
      Component* c = component.get();
      if (!c->isActiveAndEnabled()) continue;
      if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
        // The layer name becomes an index here, once a frame, so that the sort compares integers.
        // Sprites and cameras take numbers from one counter; the gaps this leaves in either list
        // do no harm, since only the order of the numbers counts.
        if (sprite->hasDrawable())
          sprites_.push_back({sprite, layers.indexOf(sprite->sortingLayerName), sprite->sortingOrder, hierarchy++});
      } else if (auto* camera = dynamic_cast<Camera*>(c)) {
        cameras_.push_back({camera, camera->depth, hierarchy++});
      }
    }
    return true;
  };
  SceneManager& scenes = world_.scenes();
  for (int i = 0; i < scenes.sceneCount(); ++i)
    if (Scene* scene = scenes.sceneAt(i); scene->isLoaded()) scene->forEachNode(visit);
  // Every entry has its own hierarchy number, so plain sort gives one order (and unlike a
  // stable sort it needs no scratch memory).
  std::sort(sprites_.begin(), sprites_.end(), [](const SpriteEntry& a, const SpriteEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.hierarchy < b.hierarchy;
  });
  std::sort(cameras_.begin(), cameras_.end(), [](const CameraEntry& a, const CameraEntry& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.hierarchy < b.hierarchy;
  });
}

void SceneRenderer::drawCamera(const Camera& camera, render::Framebuffer& target) {
  const CameraView view = camera.view(target.width(), target.height());
  if (view.viewport.empty() || view.pixelsPerUnit <= 0) return;
  // Without a solid clear, the pixels of the cameras drawn before stay and this camera's sprites
  // land on top of them.
  if (camera.clearFlags == Camera::ClearFlags::SolidColor) clearViewport(target, view.viewport, camera.backgroundColor);
  list_.clear();
  // The clip keeps a sprite that reaches past the viewport from painting over a neighbouring
  // camera's area.
  list_.pushClipRect({static_cast<float>(view.viewport.x0), static_cast<float>(view.viewport.y0),
                      static_cast<float>(view.viewport.width()), static_cast<float>(view.viewport.height())});
  for (const SpriteEntry& entry : sprites_) {
    SpriteRenderer& sprite = *entry.sprite;
    if (!camera.sees(sprite.renderLayer)) continue;
    // The product applies the node's transform first and the camera's second, so sprites record in
    // their own units and come out in pixels.
    list_.pushTransform(view.worldToPixels * toTransform(sprite.node().localToWorld()));
    sprite.draw(list_);
    list_.popTransform();
  }
  list_.popClipRect();
  rasterizer_.render(list_, target);
}

void SceneRenderer::drawInterface(render::Framebuffer& target) {
  const DeviceInfo& screen = ui::screenOf(world_);
  list_.clear();
  // The interface is laid out for the screen; a picture of another size scales it.
  const bool scaled = screen.screenWidth > 0 && screen.screenHeight > 0 &&
                      (target.width() != screen.screenWidth || target.height() != screen.screenHeight);
  // A 2560 x 1440 screen drawn into a 1920 x 1080 target scales by 0.75 on both axes. A screen
  // size of 0 skips the scaling, which would divide by it.
  if (scaled)
    list_.pushTransform(render::Transform2D::scaling(
        static_cast<float>(target.width()) / static_cast<float>(screen.screenWidth),
        static_cast<float>(target.height()) / static_cast<float>(screen.screenHeight)));
  ui::UiRenderer::draw(world_, list_);
  if (scaled) list_.popTransform();
  rasterizer_.render(list_, target);
}

void SceneRenderer::clearViewport(render::Framebuffer& target, const render::PixelRect& viewport, render::Color color) {
  // A clear replaces what is there, whatever the colour's alpha, so it writes pixels rather
  // than blending a rectangle.
  const std::uint32_t value = render::pixel::premultiply(color);
  // x1 and y1 lie one past the last pixel, so viewports that share an edge do not overlap.
  for (int y = viewport.y0; y < viewport.y1; ++y) std::fill(target.row(y) + viewport.x0, target.row(y) + viewport.x1, value);
}

}  // namespace engine
