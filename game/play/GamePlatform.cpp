/*
 * Decides which platform the game acts as and shares it through the static instance pointer.
 * Enabling the component publishes it and fills its platform from the host application, then from
 * the command line; current() reads that value, or asks the application when no instance is set.
 */
#include "game/play/GamePlatform.h"

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "game/play/CommandlineParseUtils.h"

const AdvancedDebug GamePlatform::Debug{"Game Platform", AdvancedDebug::Mode::RuntimeOnly};
GamePlatform* GamePlatform::instance = nullptr;

namespace {
// A world without a host (a test) runs as the build's own platform with no command line.
const engine::Application& applicationOf(const engine::World& world) {
  static const engine::Application standalone;
  const engine::Application* app = world.tryService<engine::Application>();
  return app ? *app : standalone;
}
}  // namespace

engine::RuntimePlatform GamePlatform::current(const engine::World& world) {
  return instance ? instance->platform : applicationOf(world).platform();
}

void GamePlatform::onEnable() {
  instance = this;
  const engine::Application& app = applicationOf(world());
  // Leaving here in the editor keeps the value from the scene data and skips the command line too.
  if (app.isEditor()) return;
  // Stored before the argument is read, so an unknown name leaves the host's platform in force.
  platform = app.platform();

  std::optional<std::string> value = CommandlineParseUtils::GetArgumentData(app.commandLineArgs(), "-platform");
  if (!value) return;
  Debug.Log("Platform override found: \"-platform " + *value + "\"");
  if (std::optional<engine::RuntimePlatform> named = engine::runtimePlatformFromString(*value))
    platform = *named;
  else
    Debug.Log("Platform " + *value + " unknown.");
}

void GamePlatform::onDestroy() {
  if (instance == this) instance = nullptr;
}
