/*
 * Passes an achievement id to the service's current instance, if there is one.
 */
#include "game/play/PlayAchievements.h"

#include "game/services/Achievements.h"

namespace PlayAchievements {

void unlock(std::string_view id) {
  if (Achievements::instance) Achievements::instance->UnlockAchievement(id);
}

}  // namespace PlayAchievements
