#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Beside the start-up scene's screen manager: sends it to the loading screen at application
// start and to the restarting screen on every reload. Both screens run the start-up pass.
class UISceneLoadAndResetManager : public engine::Component {
  CP_COMPONENT(UISceneLoadAndResetManager)
 public:
  // Set at creation; the last one created wins.
  inline static UISceneLoadAndResetManager* instance = nullptr;

  engine::Ref<engine::Node> loadingState;
  engine::Ref<engine::Node> restartingState;
  // Whether the next start-up pass goes straight to the in-game screen.
  bool skipStartScreen = false;

  UISceneLoadAndResetManager() { instance = this; }

  // The manager; a scene without one cannot reload, which fails the calling handler.
  static UISceneLoadAndResetManager& live();

  void LoadGame(bool skipStartScreen);
  void ReloadGame(bool skipStartScreen);

  // A stored session in progress skips the title screen, except in exhibition mode.
  void start() override;
  void onDestroy() override;

 private:
  void show(engine::Node* screen, bool skip);
};
