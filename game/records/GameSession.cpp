/*
 * Edits the live session's character list in place. This bypasses setField, so an edit is due for
 * saving only once markChanged has run, which ClearCharacters leaves to a later change.
 */
#include "game/records/GameSession.h"

#include <algorithm>

bool GameSession::hotokeFound() { return TotalBuddhaAppearances() > 2; }

void GameSession::AddCharacter(CharacterType character) {
  live().data.characters.push_back(character);
  markChanged();
}

void GameSession::RemoveCharacter(CharacterType character) {
  auto& list = live().data.characters;
  auto it = std::find(list.begin(), list.end(), character);
  if (it != list.end()) list.erase(it);
  markChanged();
}

bool GameSession::HasCharacter(CharacterType character) {
  const auto& list = characters();
  return std::find(list.begin(), list.end(), character) != list.end();
}

void GameSession::ClearCharacters() { live().data.characters.clear(); }
