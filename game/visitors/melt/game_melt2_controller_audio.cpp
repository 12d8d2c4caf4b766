/*
 * Turns the neighbouring controller's melt state, progress and last tap time into the playback,
 * volume and pitch of one sound. Playback is touched only when it disagrees with isMelting, so a
 * running sound is not restarted. Volume and pitch keep gliding even while it is stopped.
 */
#include "game/visitors/melt/game_melt2_controller_audio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/audio/SoundEvent.h"
#include "game/audio/Sounds.h"
#include "game/visitors/melt/game_melt2_controller.h"

namespace {
float moveToward(float from, float to, float step) {
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}
}  // namespace

void game_melt2_controller_audio::update() {
  const auto* melt = node().getComponent<game_melt2_controller>();
  if (!melt || !Sounds::instance) return;
  engine::AudioSource& s = Sounds::Get(SoundEvent::melt);
  if (melt->isMelting && !s.isPlaying()) s.play();
  if (!melt->isMelting && s.isPlaying()) s.stop();

  const engine::Time& time = world().time();
  const bool recent = time.time - melt->lastInputTime < kRecentTap;
  // At 0.95 melted this is 0.5, so the volume heads for 0.5 after a recent tap and 0.25 otherwise.
  const float whole = std::clamp((1 - melt->meltProgress) / 0.1f, 0.0f, 1.0f);
  const float step = kGlide * time.deltaTime;
  s.volume = moveToward(s.volume, (recent ? 1.0f : 0.5f) * whole, step);
  s.pitch = moveToward(s.pitch, recent ? -0.3f : 1.0f, step);
}
