#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ArtTestKit.h"
#include "content/scenes/StageArt.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/anim/AnimationGraphParser.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Screen.h"
#include "game/audio/hooks/SoundHooks.h"
#include "game/play/PlayHooks.h"

namespace visitor_art {

// A visitor's graph as the game loads it (its hooks registered, so the load is the real one).
inline std::shared_ptr<const engine::AnimationGraph> graph(const char* file) {
  engine::StateHookRegistry hooks;
  registerPlayHooks(hooks);
  registerSoundHooks(hooks);
  return engine::AnimationGraph::fromFile(art_test::contentPath(file), hooks);
}

// The graph's states with their lengths and loops but no hooks, events or transitions: a
// state played by hand shows its pose and nothing else happens.
inline std::string stillGraphJson(const engine::AnimationGraph& g) {
  std::string json = R"({"entry": ")" + g.states().front().name + R"(", "states": [)";
  bool first = true;
  for (const auto& s : g.states()) {
    json += first ? "" : ",";
    first = false;
    json += R"({"name": ")" + s.name + R"(", "length": )" + std::to_string(s.length) +
            (s.loop ? R"(, "loop": true})" : "}");
  }
  return json + "]}";
}

// A visitor's node drawing its puppet (in `look`) at its place on a stage of `width` x `height`
// pixels, over the room when `onStage`, else over a flat magenta backdrop.
class VisitorWorld {
 public:
  static constexpr engine::render::Rgba8 kBackdrop{255, 0, 255, 255};

  VisitorWorld(const char* graphFile, const char* puppetFile, std::string_view look, engine::Vec3 at, float scale,
               int width, int height, bool onStage) {
    engine::ui::screenOf(world).screenWidth = width;
    engine::ui::screenOf(world).screenHeight = height;
    engine::Node& all = world.createNode("all", nullptr, &scene);
    if (onStage) {
      buildStage(world, all);
    } else {
      auto& camera = world.createNode("camera", nullptr, &scene).addComponent<engine::Camera>();
      camera.orthographicSize = stage_art::kOrthographicSize;
      camera.backgroundColor = engine::render::Color::hex(0xFF00FF);
    }
    visitor.setParent(&all);
    visitor.localPosition = at;
    visitor.localScale = {scale, scale, 1};
    const auto real = graph(graphFile);
    controller = &visitor.addComponent<engine::AnimationController>(
        engine::AnimationGraphParser(graphFile, engine::AnimationSystem::of(world).hooks()).parse(stillGraphJson(*real)));
    auto& sprite = visitor.addComponent<engine::SpriteRenderer>();
    sprite.setPuppet(engine::PuppetLibrary::of(world).load(art_test::contentPath(puppetFile)));
    sprite.look = std::string(look);
    sprite.sortingOrder = 10;
  }

  const engine::render::Framebuffer& show(std::string_view state, float t) {
    controller->play(std::string(state), 0, t);
    controller->step(0);
    return engine::SceneRenderer::of(world).render();
  }

  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Art");
  engine::Node& visitor = world.createNode("visitor", nullptr, &scene);
  engine::AnimationController* controller = nullptr;
};

}  // namespace visitor_art
