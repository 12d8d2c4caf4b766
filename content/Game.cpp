/*
 * Prepares a world for the game: setupGame puts in the sound, platform services and animation
 * hooks, then lists the two scenes, and leaves loading the first one to the host.
 */
#include "content/Game.h"

#include "content/HeadlessGameProbes.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/StartupScene.h"
#include "content/sound/GameSound.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "game/play/autoplay/AutoPlayer.h"
#include "game/play/PlayHooks.h"
#include "game/services/PlatformServices.h"
#include "game/visitors/VisitorHooks.h"

void registerGameScenes(engine::World& world) {
  world.scenes().registerScene(StartupScene::kName, StartupScene::kBuildIndex, StartupScene::build);
  world.scenes().registerScene(MainScene::kName, MainScene::kBuildIndex,
                               [](engine::World& w, engine::Scene& s) { MainScene::build(w, s); });
}

void setupGame(engine::World& world) {
  setupGameSound(world);
  PlatformServices::installLocal(world);
  registerPlayHooks(engine::AnimationSystem::of(world).hooks());
  registerVisitorHooks(engine::AnimationSystem::of(world).hooks());
  registerGameScenes(world);
  // Returns at once when the world has no HeadlessProbes service, so a headless host must add that
  // service before it calls setupGame.
  registerHeadlessGameProbes(world);
  AutoPlayer::installIfAsked(world);
}
