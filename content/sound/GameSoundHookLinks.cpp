/*
 * Passes the sound hooks' requests on to play code: the button query goes to InputManager, the
 * monkey call sets a flag on that node's controller component.
 */
#include "content/sound/GameSoundHookLinks.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "game/play/InputManager.h"
#include "game/visitors/monkey_new_controller.h"

bool GameSoundHookLinks::inputPressed() const { return InputManager::GetInputPressed(); }

void GameSoundHookLinks::setMonkeyHukkin(engine::Node& monkey) {
  auto* controller = monkey.getComponent<monkey_new_controller>();
  if (!controller) throw std::logic_error("Node \"" + monkey.name() + "\" has no monkey_new_controller");
  controller->hukkin_bool = true;
}
