#include "content/scenes/visitors/DogVision.h"

#include <string>

#include "content/scenes/StageArt.h"
#include "content/scenes/visitors/VisitorArt.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/display/FrameRateManager.h"
#include "game/visitors/dogVision_controller.h"
#include "game/visitors/dogvision/dogVision_dogko.h"
#include "game/visitors/dogvision/dogVision_icon.h"
#include "game/visitors/dogvision/dogVision_sheep_controller.h"
#include "game/visitors/dogvision/dogVision_soundloop.h"

namespace dog_vision_scene {

namespace {

// A sprite of the view, on the layer above the stage: the view hides the whole room.
engine::SpriteRenderer& drawView(engine::World& world, engine::Node& node, const char* puppet, int order) {
  engine::SpriteRenderer& sprite = drawNode(world, node, puppet, order);
  keepOnSortingLayer(node, stage_art::kViewsLayer, order);
  return sprite;
}

// A figure of the view in its look of the figures' puppet, hidden until the controller shows it.
engine::Node& figure(engine::World& world, engine::Node& root, const char* name, const char* look, engine::Vec3 at,
                     float scale) {
  engine::Node& n = world.createNode(name, &root, root.scene());
  n.setActive(false);
  n.localPosition = at;
  n.localScale = {scale, scale, 1};
  drawView(world, n, kFiguresPuppet, kViewOrder + 1).look = look;
  return n;
}

}  // namespace

void build(engine::World& world, dogVision_controller& vision) {
  engine::Node& root = vision.node();
  animateNode(world, root, kGraph);
  // The trembling, tilting view needs every frame a paced device can give while it shows.
  root.addComponent<SmoothFramerateObject>();
  // The room behind the figures, the dog's knees and eyelids in front of them.
  engine::Node& room = world.createNode("dogVision_room", &root, root.scene());
  drawView(world, room, kRoomPuppet, kViewOrder);
  drawView(world, root, kViewPuppet, kViewOrder + 3);
  root.addComponent<dogVision_soundloop>();

  vision.dogVision_girl = &figure(world, root, "dogVision_girl", "girl", {-7.0f, -0.9f, 0}, 1.3f);
  engine::Node& sheep = figure(world, root, "dogVision_sheep", "sheep", {-4.9f, -2.4f, 0}, 1.1f);
  animateNode(world, sheep, kGraph);
  sheep.addComponent<dogVision_sheep_controller>();
  vision.dogVision_sheep = &sheep;
  vision.dogVision_dog = &figure(world, root, "dogVision_dog", "dog", {5.4f, -0.6f, 0}, 1.1f);
  engine::Node& dogko = figure(world, root, "dogVision_dogko", "dogko", {4.5f, -2.7f, 0}, 1.1f);
  animateNode(world, dogko, kDogkoGraph);
  dogko.addComponent<dogVision_dogko>();
  vision.dogVision_dogko = &dogko;
  vision.dogVision_gorilla = &figure(world, root, "dogVision_gorilla", "gorilla", {7.8f, 0.8f, 0}, 1.0f);

  engine::Node& icon = world.createNode("dogVision_icon", &root, root.scene());
  icon.localPosition = {-8.2f, 4.3f, 0};
  drawView(world, icon, kIconPuppet, kViewOrder + 2);
  icon.addComponent<dogVision_icon>();
}

}  // namespace dog_vision_scene
