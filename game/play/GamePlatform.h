#pragma once
#include "engine/core/Component.h"
#include "engine/core/RuntimePlatform.h"
#include "game/records/AdvancedDebug.h"

namespace engine {
class World;
}

// Publishes the platform the game behaves as: the one it runs on, unless the command line
// says "-platform NAME" (desktop builds shown on touch screens behave as a phone). Input
// mode, platform-dependent widgets and links follow it.
class GamePlatform : public engine::Component {
  CP_COMPONENT(GamePlatform)

  static constexpr int kFrameOrder = -9999;
  static const AdvancedDebug Debug;
  // The enabled one; cleared when it is destroyed, so it never outlives its world.
  static GamePlatform* instance;

  // Its scene-data value counts only inside the editor; elsewhere enabling overwrites it.
  engine::RuntimePlatform platform = engine::buildRuntimePlatform();

  // `instance`'s platform, or the running platform while there is no GamePlatform.
  static engine::RuntimePlatform current(const engine::World& world);

  void onEnable() override;
  void onDestroy() override;
};
