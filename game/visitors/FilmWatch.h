#pragma once
// How the film watchers read a film: a film is waited for until its player is prepared, held
// before it starts, then seen playing, and over once it is prepared and no longer playing
// after having played (any stop after playing counts as the end).
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/video/VideoPlayer.h"

enum class FilmPhase { Unprepared, NotStarted, Playing, Ended };

// The phase of the film on `filmNode` this frame; `wasPlaying` remembers that it has played.
inline FilmPhase watchFilm(const engine::Ref<engine::Node>& filmNode, bool& wasPlaying) {
  engine::Node* node = filmNode.get();
  const engine::VideoPlayer* player = node ? node->getComponent<engine::VideoPlayer>() : nullptr;
  if (!player || !player->isPrepared()) return FilmPhase::Unprepared;
  if (player->isPlaying()) {
    wasPlaying = true;
    return FilmPhase::Playing;
  }
  return wasPlaying ? FilmPhase::Ended : FilmPhase::NotStarted;
}
