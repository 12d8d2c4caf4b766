#include "game/play/PlayAchievements.h"

#include "engine/core/World.h"

namespace PlayAchievements {

void unlock(engine::World& world, std::string_view id) {
  world.trace().event("achievement").str("id", id).str("op", "unlock");
}

}  // namespace PlayAchievements
