#include "game/flow/DisableVideoCanvasAtFrame.h"

#include "engine/core/Node.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/EndFilmPosition.h"
#include "game/flow/EndVideo.h"
#include "game/flow/game_last_movie_controller.h"

void DisableVideoCanvasAtFrame::onEnable() { video = EndVideo::firstInSceneOf(node()); }

void DisableVideoCanvasAtFrame::update() {
  const EndFilmPosition at = EndFilmPosition::of(video.get());
  if (!at.controller) return;
  const std::int64_t position = at.player && at.player->isPrepared() ? at.player->frame() : at.controller->startFrame;
  if (position < frame) return;
  if (engine::Node* canvas = at.controller->videoCanvas.get()) canvas->setActive(false);
}
