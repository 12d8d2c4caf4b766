#pragma once
#include <cstdint>
#include <vector>

#include "game/records/GameSessionData.h"
#include "game/records/PersistentData.h"

// The session being played, stored so that an interrupted session is found again.
class GameSession final : public PersistentData<GameSessionData> {
  CP_COMPONENT(GameSession)

 public:
  static std::int64_t currentScore() { return field(&Data::currentScore); }
  static void currentScore(std::int64_t value) { setField(&Data::currentScore, value); }
  static float currentTime() { return field(&Data::currentTime); }
  static void currentTime(float value) { setField(&Data::currentTime, value); }
  static GameScene gameScene() { return field(&Data::gameScene); }
  static void gameScene(GameScene value) { setField(&Data::gameScene, value); }
  static OtterState otterState() { return field(&Data::otterState); }
  static void otterState(OtterState value) { setField(&Data::otterState, value); }
  static std::int32_t NumFlowers() { return field(&Data::NumFlowers); }
  static void NumFlowers(std::int32_t value) { setField(&Data::NumFlowers, value); }
  static std::int32_t TotalBuddhaAppearances() { return field(&Data::TotalBuddhaAppearances); }
  static void TotalBuddhaAppearances(std::int32_t value) { setField(&Data::TotalBuddhaAppearances, value); }
  static std::int32_t TotalFlowerCount() { return field(&Data::TotalFlowerCount); }
  static void TotalFlowerCount(std::int32_t value) { setField(&Data::TotalFlowerCount, value); }

  // Three or more buddha appearances in this session.
  static bool hotokeFound();

  static const std::vector<CharacterType>& characters() { return field(&Data::characters); }
  // Appends without looking for duplicates.
  static void AddCharacter(CharacterType character);
  // Removes the first occurrence; marks the record even when there was none.
  static void RemoveCharacter(CharacterType character);
  static bool HasCharacter(CharacterType character);
  // Empties the list without marking the record: the roster refresh clears, then adds.
  static void ClearCharacters();
};
