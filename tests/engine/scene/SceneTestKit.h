#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraphParser.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Puppet.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Screen.h"

namespace scene_test {

inline std::string examplePuppetPath() { return std::string(CRUNCHPUP_SOURCE_DIR) + "/content/art/example_pup.puppet.json"; }

// States of the example puppet's map, one it lacks ("bark": no clip of that name either) and
// one drawn by the clip of its own name ("strain").
constexpr std::string_view kExampleGraph = R"({
  "entry": "stay",
  "states": [
    {"name": "stay", "length": 1, "loop": true},
    {"name": "rise", "length": 1},
    {"name": "fluffy_stay", "length": 1, "loop": true},
    {"name": "strain", "length": 1},
    {"name": "bark", "length": 1}
  ]
})";

// A world with a screen of the given size, and helpers to place puppets, shapes and cameras.
class SceneWorld {
 public:
  explicit SceneWorld(int width = 320, int height = 180) {
    engine::ui::screenOf(world).screenWidth = width;
    engine::ui::screenOf(world).screenHeight = height;
  }

  std::shared_ptr<const engine::Puppet> examplePuppet() {
    return engine::PuppetLibrary::of(world).load(examplePuppetPath());
  }

  // A node at `position` drawing the example puppet, posed by a controller of kExampleGraph.
  engine::Node& puppetNode(const char* name, engine::Vec3 position = {}) {
    engine::Node& node = world.createNode(name, nullptr, &scene);
    node.localPosition = position;
    auto graph = engine::AnimationGraphParser("test graph", engine::AnimationSystem::of(world).hooks()).parse(kExampleGraph);
    node.addComponent<engine::AnimationController>(graph);
    node.addComponent<engine::SpriteRenderer>().setPuppet(examplePuppet());
    return node;
  }

  // Poses `node`'s controller in `state` at normalized time `t` and draws it once.
  void show(engine::Node& node, const char* state, float t) {
    auto* controller = node.getComponent<engine::AnimationController>();
    controller->play(state, 0, t);
    controller->step(0);
    list.clear();
    node.getComponent<engine::SpriteRenderer>()->draw(list);
  }

  engine::Camera& camera(const char* name = "camera", engine::Vec3 position = {}) {
    engine::Node& node = world.createNode(name, nullptr, &scene);
    node.localPosition = position;
    return node.addComponent<engine::Camera>();
  }

  const engine::render::Framebuffer& render() { return engine::SceneRenderer::of(world).render(); }

  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  engine::render::DrawList list;
};

}  // namespace scene_test
