#pragma once
#include <string_view>

namespace engine {
class World;
}

// The one place the sit-up play asks for an achievement. The achievements service unlocks
// through `Achievements::UnlockAchievement`; until that service is part of the build the
// request is recorded as the trace event "achievement" (`id`, `op` "unlock") that the
// service itself writes, so play and its tests see the same thing either way.
namespace PlayAchievements {
void unlock(engine::World& world, std::string_view id);
}
