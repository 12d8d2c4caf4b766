/*
 * Gives the node's audio source a random clip, drawn from a pool without putting it back; an empty
 * pool is refilled from clips.
 */
#include "game/audio/AudioClipVariations.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

void AudioClipVariations::NextClip() {
  if (pool.empty()) {
    if (clips.empty()) return;
    pool.reserve(clips.size());
    pool.insert(pool.end(), clips.begin(), clips.end());
  }
  const int index = world().random().range(0, static_cast<int>(pool.size()));
  auto taken = pool.begin() + index;
  std::shared_ptr<const engine::AudioClip> clip = std::move(*taken);
  pool.erase(taken);
  // The clip has left the pool even if the node has no source.
  if (auto* source = node().getComponent<engine::AudioSource>()) source->clip = std::move(clip);
}
