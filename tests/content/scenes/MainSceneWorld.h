#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "content/scenes/MainScene.h"
#include "content/sound/GameSound.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/play/PlayFixture.h"
#include "game/play/PlayHooks.h"
#include "game/records/CharacterType.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"
#include "game/records/Progress.h"

namespace scene_test {

// Main_Scene as the game loads it (the dog's real graph), over what the start-up scene gives
// it: the records, the shared flags, the input manager and, when asked, a renewed sound
// registry. The session is resumed at `sessionCount` with `roster`, at the part `gameScene`;
// `beforeLoad` sets what else the resumed session holds.
struct MainSceneWorld {
  explicit MainSceneWorld(std::int64_t sessionCount = 0, std::vector<CharacterType> roster = {},
                          bool renewSounds = false, GameScene gameScene = GameScene::Game,
                          std::function<void()> beforeLoad = {}) {
    world.provide<engine::KeyValueStore>(&store);
    registerPlayHooks(engine::AnimationSystem::of(world).hooks());
    setupGameSound(world);
    engine::Scene& startup = world.scenes().createScene("Startup");
    engine::Node& records = world.createNode("Records", nullptr, &startup);
    records.setActive(false);
    records.addComponent<GameSession>().fileName = "GameSession";
    records.addComponent<Progress>().fileName = "Progress";
    flags = &records.addComponent<GameUIStateShared>();
    records.setActive(true);
    world.createNode("InputManager", nullptr, &startup).addComponent<InputManager>();
    if (renewSounds) buildSoundsNode(world, startup).ResetAll();
    GameSession::currentScore(sessionCount);
    for (CharacterType c : roster) GameSession::AddCharacter(c);
    GameSession::gameScene(gameScene);
    if (beforeLoad) beforeLoad();
    world.scenes().registerScene(MainScene::kName, MainScene::kBuildIndex,
                                 [](engine::World& w, engine::Scene& s) { MainScene::build(w, s); });
    scene = world.scenes().loadScene(MainScene::kName);
  }

  engine::Node* named(std::string_view name) const {
    engine::Node* found = nullptr;
    scene->forEachNode([&](engine::Node* n) {
      if (n->name() == name) found = n;
      return found == nullptr;
    });
    return found;
  }

  play_test::LogCapture log;
  engine::MemoryKeyValueStore store;
  engine::World world;
  GameUIStateShared* flags = nullptr;
  engine::Scene* scene = nullptr;
};

}  // namespace scene_test
