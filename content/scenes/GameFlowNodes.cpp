#include "content/scenes/GameFlowNodes.h"

#include <string_view>

#include "content/scenes/films/EndFilm.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/EndVideo.h"
#include "game/flow/GameSceneSwitcher.h"
#include "game/flow/GameScenes.h"
#include "game/flow/ResumeScene.h"
#include "game/flow/SwitchSceneAfterMusicStopped.h"
#include "game/flow/TargetScene.h"
#include "game/flow/TriggerEndScreen.h"
#include "game/flow/VideoPlayingWhileEnabled.h"

namespace {

engine::Node* findInScene(const engine::Node& anyNode, std::string_view name) {
  engine::Node* found = nullptr;
  if (const engine::Scene* scene = anyNode.scene())
    scene->forEachNode([&](engine::Node* n) {
      if (n->name() == name) found = n;
      return found == nullptr;
    });
  return found;
}

engine::Node& gameSceneNode(engine::World& world, engine::Node& root, const char* name) {
  engine::Node& node = world.createNode(name, &root);
  node.setActive(false);  // the switcher shows one at a time
  return node;
}

// A full-screen cover over the film's first frames: a canvas with a group opacity.
engine::Node& cover(engine::World& world, engine::Node& parent) {
  engine::Node& node = world.createNode("EndCover", &parent);
  engine::ui::RectTransform::require(node);
  node.addComponent<engine::ui::Canvas>().sortOrder = 10;
  node.addComponent<engine::ui::CanvasGroup>();
  auto& image = node.addComponent<engine::ui::Image>();
  image.color = engine::render::Color::hex(0xFFF4E0);
  image.raycastTarget = false;
  auto& rect = *node.getComponent<engine::ui::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {};
  node.setActive(false);
  return node;
}

}  // namespace

void buildGameFlowNodes(engine::World& world, engine::Node& parent) {
  engine::Node& root = world.createNode("GameScenes", &parent);
  root.addComponent<GameScenes>();
  auto& switcher = root.addComponent<GameSceneSwitcher>();

  engine::Node& play = gameSceneNode(world, root, "PlayScene");
  engine::Node& video = gameSceneNode(world, root, "VideoScene");
  engine::Node& score = gameSceneNode(world, root, "ScoreScene");
  engine::Node& unlock = gameSceneNode(world, root, "UnlockScene");
  switcher.targetScene = &play;

  engine::Node& fade = cover(world, video);
  // Beside the scene groups, not in the film's own: the film plays on under the score part,
  // its sound track being the score's music, after its group has been switched away.
  engine::Node& film = world.createNode("game_last_movie", &parent);
  film.addComponent<engine::VideoPlayer>();
  film.addComponent<VideoPlayingWhileEnabled>();
  film.setActive(false);  // EndVideo shows it when the ending starts
  placeEndFilm(world, film, video, score);

  score.addComponent<SwitchSceneAfterMusicStopped>();
  score.addComponent<TargetScene>().targetScene = &unlock;
  unlock.addComponent<TriggerEndScreen>();

  auto& resume = world.createNode("ResumeScene", &parent).addComponent<ResumeScene>();
  resume.videoScene = &video;
  resume.unlockScene = &unlock;
  resume.fade = &fade;

  auto& end = world.createNode("EndVideo", &parent).addComponent<EndVideo>();
  end.endVideoObject = &film;
  end.meltCount = findInScene(parent, "game_melt");
}
