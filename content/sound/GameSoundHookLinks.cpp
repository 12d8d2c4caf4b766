#include "content/sound/GameSoundHookLinks.h"

#include "engine/core/Node.h"
#include "engine/core/PlatformLog.h"
#include "game/play/InputManager.h"

bool GameSoundHookLinks::inputPressed() const { return InputManager::GetInputPressed(); }

// The new monkey's controller is not part of the build yet; until it is, the sit-up is only
// reported.
void GameSoundHookLinks::setMonkeyHukkin(engine::Node& monkey) {
  engine::PlatformLog::warning("No monkey_new_controller in this build: \"" + monkey.name() + "\" is not told of the sit-up");
}
