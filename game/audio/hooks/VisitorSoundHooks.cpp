/*
 * Chooses the buddha's sound by the parity of the session's appearance count.
 */
#include "game/audio/hooks/VisitorSoundHooks.h"

#include "game/audio/Sounds.h"
#include "game/records/GameSession.h"

void game_hotoke_1_se::onStateEnter(engine::AnimationController&, const engine::AnimationStateInfo&, int) {
  // A count of 0 is even.
  const bool even = GameSession::TotalBuddhaAppearances() % 2 == 0;
  Sounds::PlayOneShot(even ? SoundEvent::hotoke_0 : SoundEvent::hotoke_1, 1);
}
