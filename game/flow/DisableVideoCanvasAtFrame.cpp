/*
 * Looks up the scene's EndVideo when enabled, then on each update compares the film's frame with
 * the threshold and hides the canvas once it is reached.
 */
#include "game/flow/DisableVideoCanvasAtFrame.h"

#include "engine/core/Node.h"
#include "game/flow/EndVideo.h"
#include "game/flow/VideoFrameWatch.h"
#include "game/flow/game_last_movie_controller.h"

void DisableVideoCanvasAtFrame::onEnable() { video = EndVideo::firstInSceneOf(node()); }

void DisableVideoCanvasAtFrame::update() {
  game_last_movie_controller* controller = video_frame_watch::controllerOf(video.get());
  if (!controller) return;
  // ResumeScene sets startFrame to 1013, so with frame at 1013 the canvas is hidden even before
  // the film is prepared.
  const std::int64_t position = video_frame_watch::preparedFrame(video.get()).value_or(controller->startFrame);
  if (position >= frame)
    if (engine::Node* canvas = controller->videoCanvas.get()) canvas->setActive(false);
}
