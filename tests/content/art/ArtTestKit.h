#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "content/scenes/StageArt.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/anim/AnimationGraphParser.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Puppet.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/PuppetStateMap.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Screen.h"
#include "game/audio/hooks/SoundHooks.h"
#include "game/play/PlayHooks.h"
#include "game/visitors/VisitorHooks.h"

namespace art_test {

inline std::string contentPath(const char* relative) { return std::string(CRUNCHPUP_CONTENT_DIR) + "/" + relative; }

// The dog's graph as the game loads it (its hooks registered, so the load is the real one).
inline std::shared_ptr<const engine::AnimationGraph> dogGraph() {
  static const std::shared_ptr<const engine::AnimationGraph> graph = [] {
    engine::StateHookRegistry hooks;
    registerPlayHooks(hooks);
    registerVisitorHooks(hooks);
    registerSoundHooks(hooks);
    return engine::AnimationGraph::fromFile(contentPath("anim/game_igaguri.json"), hooks);
  }();
  return graph;
}

inline std::shared_ptr<const engine::Puppet> dogPuppet() {
  static engine::PuppetLibrary library;
  return library.load(contentPath(stage_art::kDogPuppet));
}

// The dog's states with their lengths and loops but no hooks, events or transitions: a state
// played by hand shows its pose and nothing else happens.
inline std::string stillGraphJson() {
  std::string json = R"({"entry": ")" + dogGraph()->states().front().name + R"(", "states": [)";
  bool first = true;
  for (const auto& s : dogGraph()->states()) {
    json += first ? "" : ",";
    first = false;
    json += R"({"name": ")" + s.name + R"(", "length": )" + std::to_string(s.length) +
            (s.loop ? R"(, "loop": true})" : "}");
  }
  return json + "]}";
}

// Pixels of a rendered frame that differ from a flat background, and their bounds in world
// units (the camera at the origin with the stage's size).
struct Coverage {
  int pixels = 0;
  float left = 0, right = 0, bottom = 0, top = 0;
};

// A world with a screen, the stage camera's framing over a flat backdrop, and the dog.
class DogWorld {
 public:
  static constexpr int kWidth = 384, kHeight = 216;
  static constexpr engine::render::Rgba8 kBackdrop{255, 0, 255, 255};

  // The dog's own graph and map by default; a test may give its own states and map instead.
  explicit DogWorld(const std::string& graphJson = stillGraphJson(),
                    std::shared_ptr<const engine::PuppetStateMap> map = nullptr) {
    engine::ui::screenOf(world).screenWidth = kWidth;
    engine::ui::screenOf(world).screenHeight = kHeight;
    auto& camera = world.createNode("camera", nullptr, &scene).addComponent<engine::Camera>();
    camera.orthographicSize = stage_art::kOrthographicSize;
    camera.backgroundColor = engine::render::Color::hex(0xFF00FF);
    auto graph = engine::AnimationGraphParser("still dog graph", engine::AnimationSystem::of(world).hooks())
                     .parse(graphJson);
    dog.addComponent<engine::AnimationController>(graph);
    if (map)
      dog.addComponent<engine::SpriteRenderer>().setPuppet(dogPuppet(), std::move(map));
    else
      attachDogPuppet(world, dog);
  }

  const engine::render::Framebuffer& show(std::string_view state, float t) {
    auto* controller = dog.getComponent<engine::AnimationController>();
    controller->play(std::string(state), 0, t);
    controller->step(0);
    return engine::SceneRenderer::of(world).render();
  }

  static Coverage coverage(const engine::render::Framebuffer& frame) {
    Coverage c;
    int x0 = frame.width(), x1 = -1, y0 = frame.height(), y1 = -1;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x)
        if (frame.pixel(x, y) != kBackdrop) {
          ++c.pixels;
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    const float unitsPerPixel = 2 * stage_art::kOrthographicSize / float(frame.height());
    c.left = (float(x0) - float(frame.width()) / 2) * unitsPerPixel;
    c.right = (float(x1 + 1) - float(frame.width()) / 2) * unitsPerPixel;
    c.top = (float(frame.height()) / 2 - float(y0)) * unitsPerPixel;
    c.bottom = (float(frame.height()) / 2 - float(y1 + 1)) * unitsPerPixel;
    return c;
  }

  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Art");
  engine::Node& dog = world.createNode("game_igaguri", nullptr, &scene);
};

}  // namespace art_test
