#include "content/HeadlessGameProbes.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/host/headless/HeadlessProbes.h"
#include "game/play/GamePlatform.h"
#include "game/play/InputManager.h"
#include "game/records/GameSession.h"

void registerHeadlessGameProbes(engine::World& world) {
  auto* probes = world.tryService<engine::HeadlessProbes>();
  if (!probes) return;
  // Asked when a script step presses, so it follows the platform the game behaves as even
  // before the input manager's first frame has chosen a mode.
  probes->button = [&world] {
    engine::ButtonBinding binding;
    binding.pointer = InputManager::modeFor(GamePlatform::current(world)) == InputMode::Pointer;
    if (InputManager::instance) binding.key = InputManager::instance->key;
    return binding;
  };
  // The session count is the score the count keeper writes to the session record.
  probes->count = [] { return GameSession::currentScore(); };
  // Any active node's animation controller, as the game's own state tests read it.
  probes->state = [&world](std::string_view nodeName, std::string_view state) -> std::optional<float> {
    const engine::Node* node = world.find(nodeName);
    const auto* controller = node ? node->getComponent<engine::AnimationController>() : nullptr;
    if (!controller || !controller->isInState(state)) return std::nullopt;
    return controller->normalizedTime();
  };
}
