/*
 * Passes the node's Character to CharacterManager's unlock check; without a Character the
 * condition fails and IsActive turns false.
 */
#include "game/ui/CharacterUnlockedActive.h"

#include "engine/core/Node.h"
#include "game/play/Character.h"
#include "game/play/CharacterManager.h"

bool CharacterUnlockedActive::holds() {
  const auto* character = node().getComponent<Character>();
  return character && CharacterManager::IsUnlocked(character->character);
}
