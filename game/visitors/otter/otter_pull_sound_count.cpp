/*
 * Compares the score with the one seen a frame earlier and, during a strong pull, plays at most
 * one tick.
 */
#include "game/visitors/otter/otter_pull_sound_count.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/audio/Sounds.h"
#include "game/records/GameSession.h"
#include "game/visitors/otter_controller.h"

namespace {
constexpr float kPlainTickGap = 0.05f;
}

void otter_pull_sound_count::awake() { otter_ = node().getComponent<otter_controller>(); }

void otter_pull_sound_count::start() { lastScore = GameSession::currentScore(); }

void otter_pull_sound_count::update() {
  const std::int64_t c = GameSession::currentScore();
  const std::int64_t L = lastScore;
  const otter_controller* otter = otter_.get();
  if (otter && otter->isPullingStrongly) {
    const float now = world().time().time;
    // Integer division catches a boundary the score jumps over: 998 to 1003 changes the thousands
    // from 0 to 1, so only score_1000 sounds.
    if (c / 1000 != L / 1000)
      Sounds::PlayOneShot(SoundEvent::score_1000);
    else if (c / 100 != L / 100)
      Sounds::PlayOneShot(SoundEvent::score_100);
    else if (c / 10 != L / 10)
      Sounds::PlayOneShot(SoundEvent::score_10);
    else if (c != L && now - lastSoundTime > kPlainTickGap) {
      lastSoundTime = now;
      Sounds::PlayOneShot(SoundEvent::score_1);
    }
  }
  // Updated outside strong pulls too, so the next one does not sound for points scored before it.
  lastScore = c;
}
