/*
 * Builds what the picture is drawn on and gives the dog its drawing. buildStage names the sorting
 * layers, hangs the two backdrops under the given parent, then hands a new camera node to
 * frameStageCamera for its framing. attachDogPuppet works separately, on a dog node that already
 * exists. All puppets come through the world's PuppetLibrary, with paths resolved against the
 * content folder.
 */
#include "content/scenes/StageArt.h"

#include "content/scenes/StageCamera.h"
#include "content/ContentDirectory.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SortingLayers.h"
#include "engine/scene/SpriteRenderer.h"

namespace {

std::string contentPath(const char* relative) { return contentFile(relative); }

void addBackdrop(engine::World& world, engine::Node& parent, const char* name, const char* puppet, int order) {
  engine::Node& node = world.createNode(name, &parent, parent.scene());
  auto& sprite = node.addComponent<engine::SpriteRenderer>();
  sprite.setPuppet(engine::PuppetLibrary::of(world).load(contentPath(puppet)));
  // The lower order lies further back: the room at -100 is covered by the mat at -90.
  sprite.sortingOrder = order;
}

}  // namespace

void nameSortingLayers(engine::World& world) {
  engine::SortingLayers::of(world).setLayers({std::string(engine::SortingLayers::kDefault), stage_art::kViewsLayer});
}

void buildStage(engine::World& world, engine::Node& parent) {
  nameSortingLayers(world);
  addBackdrop(world, parent, "stage_room", stage_art::kRoomPuppet, stage_art::kRoomOrder);
  addBackdrop(world, parent, "stage_mat", stage_art::kMatPuppet, stage_art::kMatOrder);

  engine::Node& cameraNode = world.createNode(stage_art::kCameraName, nullptr, parent.scene());
  auto& camera = cameraNode.addComponent<engine::Camera>();
  // Half the visible height in world units: 5.4 gives 10.8 high, and 10.8 x 16 / 9 = 19.2 across.
  camera.orthographicSize = stage_art::kOrthographicSize;
  // The wall's colour, for any strip of the screen the zoomed picture leaves uncovered.
  camera.backgroundColor = engine::render::Color::hex(0xF6E9D2);
  // Must follow the Camera component, whose depth frameStageCamera reads through an unchecked
  // getComponent.
  frameStageCamera(world, cameraNode);
}

void attachDogPuppet(engine::World& world, engine::Node& dog) {
  engine::PuppetLibrary& library = engine::PuppetLibrary::of(world);
  auto puppet = library.load(contentPath(stage_art::kDogPuppet));
  // The state map is loaded against this puppet, so it has to come before the puppet pointer is
  // moved into the sprite below.
  auto states = library.loadStateMap(contentPath(stage_art::kDogStateMap), *puppet);
  auto* sprite = dog.getComponent<engine::SpriteRenderer>();
  if (!sprite) sprite = &dog.addComponent<engine::SpriteRenderer>();
  sprite->setPuppet(std::move(puppet), std::move(states));
}
