// Draws the game's icon: the dog at the top of a sit-up, drawn by the game's own renderer from
// its puppet, on a rounded mint tile. The build runs it to make the installed desktop icon.
//   crunchpup_icon OUT.png [SIZE]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "content/scenes/StageArt.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraphParser.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/render/WritePng.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/ui/Screen.h"

namespace {

constexpr const char* kPose = "hukkin_honban_2-2";  // the curl at the top of a sit-up
// The measuring step in main spells this colour out again as bytes. Change both together, or the
// whole backdrop counts as drawn.
const engine::render::Color kTile = engine::render::Color::hex(0x9ED9C3);

struct Bounds {
  int x0, y0, x1, y1;
  // Edges are inclusive, so a single pixel has x1 equal to x0 and is not empty.
  bool empty() const { return x1 < x0; }
};

Bounds drawnPixels(const engine::render::Framebuffer& frame, engine::render::Rgba8 backdrop) {
  // Starts inside out, so the first differing pixel sets all four edges: in a 256 frame, {256,
  // 256, -1, -1} becomes {10, 20, 10, 20} at (10, 20). If nothing differs, x1 stays below x0.
  Bounds b{frame.width(), frame.height(), -1, -1};
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (frame.pixel(x, y) != backdrop) b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
  return b;
}

// Clears the tile's corners outside a rounded square of corner radius r (anti-aliased edge).
void roundCorners(engine::render::Framebuffer& frame, float r) {
  // The width serves for both axes, so the frame must be square.
  const float size = float(frame.width());
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const float px = float(x) + 0.5f, py = float(y) + 0.5f;
      // The nearest point of the square inset by r. Along the straight sides only one axis
      // differs, by less than r, so those pixels stay whole; only corners can lie farther away.
      const float cx = std::clamp(px, r, size - r), cy = std::clamp(py, r, size - r);
      const float outside = std::hypot(px - cx, py - cy) - r;
      // Fades across one pixel centred on the arc: a pixel centre on the arc keeps 0.5, one half a
      // pixel inside keeps everything.
      const float keep = std::clamp(0.5f - outside, 0.0f, 1.0f);
      if (keep >= 1) continue;
      std::uint32_t& p = frame.row(y)[x];
      // All four bytes shrink alike, alpha with the colours, so the order of channels does not
      // matter; 255 at keep 0.5 becomes 128.
      const auto scale = [&](int shift) { return std::uint32_t(float((p >> shift) & 0xFF) * keep + 0.5f) << shift; };
      p = scale(0) | scale(8) | scale(16) | scale(24);
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: crunchpup_icon OUT.png [SIZE]\n", stderr);
    return 2;
  }
  // Text that is not a number becomes 0, which the range check refuses.
  const int size = argc == 3 ? std::atoi(argv[2]) : 256;
  if (size < 16 || size > 4096) {
    std::fputs("crunchpup_icon: SIZE must be 16 to 4096\n", stderr);
    return 2;
  }
  try {
    engine::World world;
    engine::Scene& scene = world.scenes().createScene("Icon");
    engine::ui::screenOf(world).screenWidth = size;
    engine::ui::screenOf(world).screenHeight = size;
    engine::Node& cameraNode = world.createNode("camera", nullptr, &scene);
    auto& camera = cameraNode.addComponent<engine::Camera>();
    camera.backgroundColor = kTile;
    camera.orthographicSize = stage_art::kOrthographicSize;

    engine::Node& dog = world.createNode("game_igaguri", nullptr, &scene);
    const std::string graph = std::string(R"({"entry": ")") + kPose + R"(", "states": [{"name": ")" + kPose +
                              R"(", "length": 1}]})";
    auto& controller = dog.addComponent<engine::AnimationController>(
        engine::AnimationGraphParser("icon pose", engine::AnimationSystem::of(world).hooks()).parse(graph));
    attachDogPuppet(world, dog);
    // No world frame runs here, so the pose is evaluated by hand, with no time passing, before the
    // first render.
    controller.play(kPose, 0, 1);
    controller.step(0);

    // Frame the whole stage once to find the dog, then centre the camera on it with a margin.
    engine::SceneRenderer& renderer = engine::SceneRenderer::of(world);
    const Bounds b = drawnPixels(renderer.render(), engine::render::Rgba8{0x9E, 0xD9, 0xC3, 255});
    if (b.empty()) throw std::runtime_error("the dog's pose drew nothing");
    const float unitsPerPixel = 2 * camera.orthographicSize / float(size);
    // Inclusive edges need the + 1: columns 60 to 179 of 256 centre on 120, 8 pixels left of the
    // middle. Rows count downwards, so cy subtracts the other way round.
    const float cx = (float(b.x0 + b.x1 + 1) / 2 - float(size) / 2) * unitsPerPixel;
    const float cy = (float(size) / 2 - float(b.y0 + b.y1 + 1) / 2) * unitsPerPixel;
    const float extent = float(std::max(b.x1 - b.x0, b.y1 - b.y0) + 1) * unitsPerPixel;
    cameraNode.localPosition = {cx, cy, 0};
    // The orthographic size is half the view's height, so the dog's longer side fills 1 / 1.18,
    // about 85%, of the icon. unitsPerPixel had to be taken from the old size first.
    camera.orthographicSize = extent / 2 * 1.18f;

    engine::render::Framebuffer icon = renderer.render();
    roundCorners(icon, float(size) * 0.18f);
    if (!engine::render::writePng(icon, argv[1])) {
      std::fprintf(stderr, "crunchpup_icon: cannot write %s\n", argv[1]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "crunchpup_icon: %s\n", e.what());
    return 1;
  }
  return 0;
}
