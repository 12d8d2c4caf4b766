#include "game/flow/ResumeScene.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/EndVideo.h"
#include "game/flow/GameScenes.h"
#include "game/flow/StoredGameScene.h"
#include "game/flow/VideoFrameWatch.h"
#include "game/flow/game_last_movie_controller.h"
#include "game/records/GameSession.h"

namespace {
// The cover's fade-in is a widget effect of the interface layer, above this one; it is
// switched off by its class name so the flow does not depend on the widgets.
constexpr std::string_view kFadeInClass = "UIFadeInOnEnable";
}  // namespace

void ResumeScene::onEnable() {
  engine::Node* chosen = nullptr;
  switch (StoredGameScene::read()) {
    case GameScene::EndVideo:
      coverAtOnce();
      chosen = videoScene.get();
      break;
    case GameScene::EndScore:
      if (engine::Node* cover = fade.get()) cover->setActive(true);
      // The end film restarts at its score part.
      if (auto* film = video_frame_watch::controllerOf(EndVideo::firstInSceneOf(node()))) film->startFrame = kScorePartFrame;
      chosen = videoScene.get();
      break;
    case GameScene::EndUnlock:
      chosen = unlockScene.get();
      break;
    case GameScene::Game:
    case GameScene::Finished:
      break;
  }
  if (chosen && GameScenes::instance) GameScenes::instance->SetTargetScene(chosen);
}

void ResumeScene::coverAtOnce() const {
  engine::Node* cover = fade.get();
  if (!cover) return;
  for (const auto& component : cover->components())
    if (component->className() == kFadeInClass) component->setEnabled(false);
  if (auto* group = cover->getComponent<engine::ui::CanvasGroup>()) group->alpha = 1;
}
