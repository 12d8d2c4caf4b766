#include "content/scenes/films/EndFilm.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/play/ending/EndingUfoOrHotokeActivator.h"
#include "game/play/ending/score_hotoke_alpha.h"
#include "game/play/ending/score_shake.h"

namespace {

// Above the room, left of the centre where the score stands, in front of every character.
constexpr engine::Vec3 kVisitorPlace{-5.6f, 2.4f, 0};
constexpr int kVisitorOrder = 500;

engine::Node& endingVisitor(engine::World& world, engine::Node& parent, const char* name, const char* look) {
  engine::Node& node = world.createNode(name, &parent, parent.scene());
  node.localPosition = kVisitorPlace;
  auto& sprite = node.addComponent<engine::SpriteRenderer>();
  sprite.setPuppet(engine::PuppetLibrary::of(world).load(std::string(CRUNCHPUP_CONTENT_DIR) + "/art/film_props.puppet.json"));
  sprite.look = look;
  sprite.sortingOrder = kVisitorOrder;
  node.addComponent<score_shake>();
  return node;
}

}  // namespace

void placeEndingVisitor(engine::World& world, engine::Node& scoreScene) {
  engine::Node& ending = world.createNode("EndingUfoOrHotoke", &scoreScene, scoreScene.scene());
  auto& activator = ending.addComponent<EndingUfoOrHotokeActivator>();
  activator.UFO = &endingVisitor(world, ending, "UFO", "ufo");
  engine::Node& buddha = endingVisitor(world, ending, "HOTOKE", "hotoke");
  buddha.addComponent<score_hotoke_alpha>();
  activator.HOTOKE = &buddha;
}
