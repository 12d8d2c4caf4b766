#pragma once
#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/store/LogCapture.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/flow/UIStateManager.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"
#include "game/records/Progress.h"
#include "game/records/Settings.h"

namespace flow_test {

// The smallest world of the screen layer: the records over a memory store (filled before
// they load), the shared flags, and a screen manager whose screens tests add.
class FlowWorld {
 public:
  explicit FlowWorld(bool withRecords = true) {
    world.provide<engine::KeyValueStore>(&store);
    if (withRecords) addRecords();
  }

  void addRecords() {
    engine::Node& records = world.createNode("Records", nullptr, &scene);
    records.setActive(false);
    records.addComponent<GameSession>().fileName = "GameSession";
    records.addComponent<Progress>().fileName = "Progress";
    records.addComponent<Settings>().fileName = "Settings";
    flags = &records.addComponent<GameUIStateShared>();
    records.setActive(true);
  }

  // A manager node whose children are screens; built inactive so that the screens exist
  // when the manager wakes, as in scene data.
  UIStateManager& addManager(const std::string& name = "Screens") {
    managerNode = &world.createNode(name, nullptr, &scene);
    managerNode->setActive(false);
    manager = &managerNode->addComponent<UIStateManager>();
    return *manager;
  }
  // Scene data builds screens hidden, so that nothing on them runs before the manager shows
  // them (activation wakes a subtree's components in frame order, the screens' before the
  // manager's).
  engine::Node& addScreen(const std::string& name, bool active = false) {
    engine::Node& screen = world.createNode(name, managerNode, &scene);
    screen.setActive(active);
    return screen;
  }
  void open() { managerNode->setActive(true); }

  // A node of the start-up scene carrying one component.
  template <class C>
  C& addNodeWith(const std::string& name) {
    return world.createNode(name, nullptr, &scene).addComponent<C>();
  }

  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) world.frame(dt);
  }
  engine::Node* current() const { return manager->currentState.get(); }
  void show(engine::Node& screen, int n = 1) {
    manager->targetState = &screen;
    frames(n);
  }

  testing_store::LogCapture log;  // outlives the world, whose teardown may still log
  engine::MemoryKeyValueStore store;
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Startup");
  GameUIStateShared* flags = nullptr;
  engine::Node* managerNode = nullptr;
  UIStateManager* manager = nullptr;
};

}  // namespace flow_test
