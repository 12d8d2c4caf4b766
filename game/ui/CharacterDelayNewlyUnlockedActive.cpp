/*
 * Applies the delay to newly unlocked characters only; a node without a Character passes at once,
 * whatever inverse says.
 */
#include "game/ui/CharacterDelayNewlyUnlockedActive.h"

#include "engine/core/Node.h"
#include "game/play/Character.h"
#include "game/play/CharacterManager.h"

bool CharacterDelayNewlyUnlockedActive::holds() {
  const auto* character = node().getComponent<Character>();
  if (!character || !CharacterManager::IsNewlyUnlocked(character->character)) return true;
  return (time > delay) != inverse;
}
