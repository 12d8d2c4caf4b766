#include "content/scenes/StartupScene.h"

#include "engine/core/World.h"
#include "game/play/GamePlatform.h"
#include "game/play/InputManager.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"
#include "game/records/PlatformData.h"
#include "game/records/Progress.h"
#include "game/records/Settings.h"

void StartupScene::build(engine::World& world, engine::Scene& scene) {
  // Components of a scene being built wake when it activates, so the file names below are
  // in place before the records load.
  engine::Node& records = world.createNode("Records", nullptr, &scene);
  records.addComponent<GameSession>().fileName = "GameSession";
  records.addComponent<Progress>().fileName = "Progress";
  records.addComponent<Settings>().fileName = "Settings";
  records.addComponent<PlatformData>().fileName = "PlatformData";
  records.addComponent<GameUIStateShared>();

  world.createNode("GamePlatform", nullptr, &scene).addComponent<GamePlatform>();
  world.createNode("InputManager", nullptr, &scene).addComponent<InputManager>();
}
