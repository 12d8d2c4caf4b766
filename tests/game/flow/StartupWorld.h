#pragma once
#include <string>
#include <vector>

#include "FlowWorld.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/UIChangeStateIfGameFinished.h"
#include "game/flow/UISceneLoadAndResetManager.h"
#include "game/flow/UIStartupLoadScene.h"
#include "game/play/CharacterManager.h"
#include "game/records/RecordJsonWriter.h"
#include "game/services/Achievements.h"
#include "game/services/IAnalyticsService.h"

namespace flow_test {

// Remembers the analytics events it is sent.
class AnalyticsSink : public IAnalyticsService {
 public:
  std::vector<std::pair<std::string, AnalyticsParams>> events;
  void CustomEvent(std::string_view name, const AnalyticsParams& params) override { events.emplace_back(name, params); }
  void SetLimitUserTracking(bool) override {}
  void ResumeInitialization() override {}
};

// The start-up layer as the start-up scene lays it out: loader, roster, achievements, and a
// screen manager with the loading, restarting, title, in-game and unlock screens. Records
// are stored first (keep()) and loaded by open().
class StartupWorld : public FlowWorld {
 public:
  static constexpr int kUnlockScreens = 3;

  StartupWorld() : FlowWorld(false) {
    world.provide<IAnalyticsService>(&analytics);
    world.scenes().registerScene("Main_Scene", 1, [](engine::World& w, engine::Scene& s) { w.createNode("all", nullptr, &s); });
  }

  template <class Data>
  void keep(const std::string& key, const Data& data) {
    FlowWorld::store.set(key, RecordJsonWriter::write(data, RecordJsonWriter::Style::Compact));
  }

  void open() {
    addRecords();
    engine::Node& services = world.createNode("Services", nullptr, &scene);
    loader = &services.addComponent<SceneLoader>();
    characters = &services.addComponent<CharacterManager>();
    services.addComponent<Achievements>();

    addManager("Canvas");
    reset = &managerNode->addComponent<UISceneLoadAndResetManager>();
    engine::Node& loadingNode = addScreen("Loading");
    engine::Node& restartingNode = addScreen("Restarting");
    title = &addScreen("Title");
    ingame = &addScreen("Ingame");
    auto& finished = ingame->addComponent<UIChangeStateIfGameFinished>();
    for (int i = 0; i < kUnlockScreens; ++i) {
      unlocks.push_back(&addScreen("Unlock" + std::to_string(i)));
      finished.targetStates.push_back(unlocks.back());
    }
    for (engine::Node* n : {&loadingNode, &restartingNode}) {
      auto& pass = n->addComponent<UIStartupLoadScene>();
      pass.titleState = title;
      pass.ingameState = ingame;
    }
    loading = loadingNode.getComponent<UIStartupLoadScene>();
    restarting = restartingNode.getComponent<UIStartupLoadScene>();
    reset->loadingState = &loadingNode;
    reset->restartingState = &restartingNode;
    FlowWorld::open();
  }

  // Runs frames until a screen other than the start-up screens shows (or a limit passes);
  // returns how many frames that took.
  int untilFirstScreen(int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      engine::Node* shown = current();
      if (shown != &loading->node() && shown != &restarting->node()) return i;
    }
    return -1;
  }

  AnalyticsSink analytics;
  SceneLoader* loader = nullptr;
  CharacterManager* characters = nullptr;
  UISceneLoadAndResetManager* reset = nullptr;
  UIStartupLoadScene* loading = nullptr;
  UIStartupLoadScene* restarting = nullptr;
  engine::Node* title = nullptr;
  engine::Node* ingame = nullptr;
  std::vector<engine::Node*> unlocks;
};

}  // namespace flow_test
