/*
 * Without an Achievements instance nothing counts as unlocked, so the condition then holds only if
 * unlocked is false.
 */
#include "game/ui/AchievementUnlockedActive.h"

#include "game/services/Achievements.h"

bool AchievementUnlockedActive::holds() {
  const bool is = Achievements::instance && Achievements::instance->IsAchievementUnlocked(id);
  return is == unlocked;
}
