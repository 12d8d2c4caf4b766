/*
 * Asks CharacterManager about the node's Character at each evaluation; a node without one fails
 * the condition.
 */
#include "game/ui/CharacterNewlyUnlockedActive.h"

#include "engine/core/Node.h"
#include "game/play/Character.h"
#include "game/play/CharacterManager.h"

bool CharacterNewlyUnlockedActive::holds() {
  const auto* character = node().getComponent<Character>();
  return character && CharacterManager::IsNewlyUnlocked(character->character);
}
