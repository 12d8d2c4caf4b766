/*
 * Derives unlocks from the count of finished sessions and draws the visitors of a session into
 * GameSession. Nothing about unlocks is stored here: each query compares the current count with
 * the character's threshold.
 */
#include "game/play/CharacterManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "game/records/GameSession.h"
#include "game/records/ProgressAndSession.h"

CharacterManager* CharacterManager::Instance = nullptr;

CharacterManager::CharacterManager() { Instance = this; }

// The check keeps a newer manager registered when an older one is destroyed.
void CharacterManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::int32_t CharacterManager::UnlockFinishCount(CharacterType character) {
  const auto value = static_cast<std::int32_t>(character);
  if (value < static_cast<std::int32_t>(CharacterType::Mouse) || value > static_cast<std::int32_t>(CharacterType::Elephant))
    throw std::out_of_range("character: " + std::to_string(value) + " is no CharacterType");
  // Thresholds follow the enumeration's values: a character with value 2 unlocks at 3 finishes. It
  // is newly unlocked at exactly 3 and stays unlocked from then on.
  return value + 1;
}

bool CharacterManager::IsUnlocked(CharacterType character) {
  return ProgressAndSession::numOfFinish() >= UnlockFinishCount(character);
}

bool CharacterManager::IsNewlyUnlocked(CharacterType character) {
  return ProgressAndSession::numOfFinish() == UnlockFinishCount(character);
}

bool CharacterManager::GetRandomBool() { return world().random().value() <= probability; }

void CharacterManager::Refresh() {
  // Clearing comes first, so with no finished session the roster ends up empty rather than keeping
  // the previous one.
  GameSession::ClearCharacters();
  const std::int32_t n = ProgressAndSession::numOfFinish();
  if (n < 1) return;
  // Visitors unlocked before the latest finish come by chance, drawn in this order; the one
  // the latest finish unlocked always comes. From the fifth finish on all come by chance.
  constexpr CharacterType kInUnlockOrder[] = {CharacterType::Mouse, CharacterType::Bird, CharacterType::Dwarf,
                                              CharacterType::Elephant};
  for (CharacterType character : kInUnlockOrder) {
    const std::int32_t unlock = UnlockFinishCount(character);
    // Stopping here relies on the array being in ascending threshold order.
    if (unlock > n) break;
    if (unlock == n || GetRandomBool()) GameSession::AddCharacter(character);
  }
}
