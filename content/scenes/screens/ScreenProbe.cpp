/*
 * Registers a callback that looks up the current screen afresh on each call, so it can be
 * installed before any screen exists.
 */
#include "content/scenes/screens/ScreenProbe.h"

#include "engine/core/World.h"
#include "engine/host/headless/HeadlessProbes.h"
#include "game/flow/UISceneLoadAndResetManager.h"
#include "game/flow/UIStateManager.h"

void registerScreenProbe(engine::World& world) {
  auto* probes = world.tryService<engine::HeadlessProbes>();
  if (!probes) return;
  probes->screen = []() -> std::string_view {
    // The main manager is the one that runs the start-up screens.
    auto* reset = UISceneLoadAndResetManager::instance;
    // The state manager is taken from the reset manager's own node, since buildScreens adds both
    // components there.
    auto* manager = reset ? reset->node().getComponent<UIStateManager>() : nullptr;
    engine::Node* shown = manager ? manager->currentState.get() : nullptr;
    return shown ? std::string_view(shown->name()) : std::string_view();
  };
}
