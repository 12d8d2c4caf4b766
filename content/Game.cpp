#include "content/Game.h"

#include "content/HeadlessGameProbes.h"
#include "content/scenes/StartupScene.h"
#include "engine/core/World.h"
#include "game/play/autoplay/AutoPlayer.h"
#include "game/services/PlatformServices.h"

void registerGameScenes(engine::World& world) {
  world.scenes().registerScene(StartupScene::kName, StartupScene::kBuildIndex, StartupScene::build);
}

void setupGame(engine::World& world) {
  PlatformServices::installLocal(world);
  registerGameScenes(world);
  registerHeadlessGameProbes(world);
  AutoPlayer::installIfAsked(world);
}
