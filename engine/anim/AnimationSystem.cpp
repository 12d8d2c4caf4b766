/*
 * Runs the controllers of one world and keeps their list steady while it does. Controllers may
 * come and go from inside evaluate(), so during a pass attach() parks newcomers in joining_ and
 * detach() only blanks a slot. animate() settles both once its loop is over.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/AnimationController.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
  live_.reserve(256);
  joining_.reserve(32);
  world_.addSystem(this);
}

AnimationSystem::~AnimationSystem() { world_.removeSystem(this); }

AnimationSystem& AnimationSystem::of(World& world) {
  return world.ensureService<AnimationSystem>();
}

std::size_t AnimationSystem::controllerCount() const {
  return static_cast<std::size_t>(std::count_if(live_.begin(), live_.end(), [](auto* c) { return c != nullptr; })) +
         joining_.size();
}

void AnimationSystem::insertInCreationOrder(AnimationController* controller) {
  // The comparison reads sequence() from list entries, so live_ must hold no nulls here; that is
  // true outside a pass.
  auto at = std::upper_bound(
      live_.begin(), live_.end(), controller,
      [](const AnimationController* a, const AnimationController* b) { return a->sequence() < b->sequence(); });
  live_.insert(at, controller);
}

void AnimationSystem::attach(AnimationController& controller) {
  if (evaluating_)
    joining_.push_back(&controller);
  else
    insertInCreationOrder(&controller);
}

void AnimationSystem::detach(AnimationController& controller) {
  // A controller may leave in the same pass it joined, before it ever reached live_.
  joining_.erase(std::remove(joining_.begin(), joining_.end(), &controller), joining_.end());
  auto it = std::find(live_.begin(), live_.end(), &controller);
  if (it == live_.end()) return;
  // Mid-pass the list keeps its shape; the hole is closed once the pass is over.
  if (evaluating_)
    *it = nullptr;
  else
    live_.erase(it);
}

void AnimationSystem::animate() {
  const float deltaTime = world_.time().deltaTime;
  evaluating_ = true;
  for (std::size_t i = 0; i < live_.size(); ++i)
    if (AnimationController* c = live_[i]) c->evaluate(deltaTime);
  evaluating_ = false;
  // Nulls must go before the newcomers are inserted, as the search dereferences entries. With 1, 2
  // and 4 live, a joining 3 lands between 2 and 4.
  live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
  for (AnimationController* c : joining_) insertInCreationOrder(c);
  joining_.clear();
}

}  // namespace engine
