#include "engine/video/VideoSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

VideoSystem::VideoSystem(World& world) : world_(world) {
  players_.reserve(16);
  world_.addSystem(this);
}

VideoSystem::~VideoSystem() { world_.removeSystem(this); }

VideoSystem& VideoSystem::of(World& world) {
  return world.ensureService<VideoSystem>();
}

void VideoSystem::add(VideoPlayer& player) {
  if (std::find(players_.begin(), players_.end(), &player) == players_.end()) players_.push_back(&player);
}

void VideoSystem::remove(VideoPlayer& player) {
  auto it = std::find(players_.begin(), players_.end(), &player);
  if (it == players_.end()) return;
  if (walking_)
    *it = nullptr;
  else
    players_.erase(it);
}

void VideoSystem::afterUpdate() {
  // A player's end callback may enable or disable others: indices stay valid as the list
  // grows, and removals wait until the walk is over.
  walking_ = true;
  const float dt = world_.time().deltaTime;
  for (std::size_t i = 0; i < players_.size(); ++i)
    if (VideoPlayer* p = players_[i]) p->advance(dt);
  walking_ = false;
  players_.erase(std::remove(players_.begin(), players_.end(), nullptr), players_.end());
}

}  // namespace engine
