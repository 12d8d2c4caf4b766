#pragma once
#include <string_view>

// The one place the sit-up play asks for an achievement: through the achievements service
// when there is one (a scene without it, as in a test, unlocks nothing). The service drops a
// request for an achievement already unlocked, so a rule may ask on every frame it holds.
namespace PlayAchievements {
void unlock(std::string_view id);
}
