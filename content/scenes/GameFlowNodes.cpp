#include "content/scenes/GameFlowNodes.h"

#include <string_view>

#include "content/scenes/EndScorePart.h"
#include "content/scenes/films/EndFilm.h"
#include "content/scenes/films/FilmNodes.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "game/audio/StopAllSoundsOnEnable.h"
#include "game/flow/BlockMenuWhileActive.h"
#include "game/flow/DisableVideoCanvasAtFrame.h"
#include "game/flow/EndVideo.h"
#include "game/flow/GameSceneSwitcher.h"
#include "game/flow/GameScenes.h"
#include "game/flow/ResumeScene.h"
#include "game/flow/SetGameSceneOnEnable.h"
#include "game/flow/SwitchSceneAfterMusicStopped.h"
#include "game/flow/SwitchSceneAtVideoFrame.h"
#include "game/flow/TargetScene.h"
#include "game/flow/TriggerEndScreen.h"
#include "game/flow/VideoPlayingWhileEnabled.h"
#include "game/flow/game_last_movie_controller.h"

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

// A full-screen canvas in front of the stage at `sortOrder`.
engine::Node& screenCanvas(engine::World& world, engine::Node& parent, const char* name, int sortOrder) {
  engine::Node& node = world.createNode(name, &parent);
  auto& rect = engine::ui::RectTransform::require(node);
  node.addComponent<engine::ui::Canvas>().sortOrder = sortOrder;
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {};
  return node;
}

// A full-screen cover over the film's first frames: a canvas with a group opacity.
engine::Node& cover(engine::World& world, engine::Node& parent) {
  engine::Node& node = screenCanvas(world, parent, "EndCover", flow_nodes::kCoverOrder);
  node.addComponent<engine::ui::CanvasGroup>();
  auto& image = node.addComponent<engine::ui::Image>();
  image.color = engine::render::Color::hex(0xFFF4E0);
  image.raycastTarget = false;
  node.setActive(false);
  return node;
}

// The end film's node: its player and what acts at its frames. Its picture fills the screen
// above the cover until the score part, which begins at frame 1013.
engine::Node& endFilm(engine::World& world, engine::Node& parent) {
  engine::Node& film = world.createNode("game_last_movie", &parent);
  attachFilmPlayer(world, film, "game_last_movie.film.json");
  film.addComponent<VideoPlayingWhileEnabled>();
  // The stage's loops (the pull's creak, the turtle's paddling) stop with the play: muted under
  // the film, they would otherwise run on unseen until the reload.
  film.addComponent<StopAllSoundsOnEnable>();
  // From the film to the reload the menu stays away, so no restart can drop the finish.
  film.addComponent<BlockMenuWhileActive>();

  engine::Node& canvas = screenCanvas(world, film, "game_last_movie_canvas", flow_nodes::kFilmOrder);
  // At the film's own shape: filling the canvas, it was stretched on any screen but 16:9.
  showFilmPicture(world, film, canvas);

  auto& controller = film.addComponent<game_last_movie_controller>();
  controller.videoObject = &film;
  controller.videoCanvas = &canvas;
  film.addComponent<DisableVideoCanvasAtFrame>();
  buildHoldToSkip(world, canvas, film);
  film.setActive(false);  // EndVideo shows it when the ending starts
  return film;
}

void marks(engine::Node& node, GameScene scene) { node.addComponent<SetGameSceneOnEnable>().scene = scene; }

// The move to the score part at the film's frame, from a part the film plays over (the play on
// the way from the otter, the video part when resumed). Once the score part shows, neither
// part is active, so nothing asks for the score part again after it has moved on.
void toScorePartAtItsFrame(engine::World& world, engine::Node& part, engine::Node& score) {
  engine::Node& node = world.createNode("ToScorePart", &part);
  node.addComponent<SwitchSceneAtVideoFrame>();
  node.addComponent<TargetScene>().targetScene = &score;
}

}  // namespace

engine::Node& buildGameFlowNodes(engine::World& world, engine::Node& parent) {
  engine::Node& root = world.createNode("GameScenes", &parent);
  root.addComponent<GameScenes>();
  auto& switcher = root.addComponent<GameSceneSwitcher>();

  engine::Node& play = gameSceneNode(world, root, "PlayScene");
  engine::Node& video = gameSceneNode(world, root, "VideoScene");
  engine::Node& score = gameSceneNode(world, root, "ScoreScene");
  engine::Node& unlock = gameSceneNode(world, root, "UnlockScene");
  switcher.targetScene = &play;
  // The video part marks nothing: the otter's last pull has marked EndVideo already, and a
  // session resumed at its score part must not fall back to the film's start.
  marks(score, GameScene::EndScore);
  marks(unlock, GameScene::EndUnlock);

  engine::Node& fade = cover(world, video);
  engine::Node& film = endFilm(world, parent);
  toScorePartAtItsFrame(world, play, score);
  toScorePartAtItsFrame(world, video, score);

  engine::Node& scoreCanvas = screenCanvas(world, score, "ScoreCanvas", flow_nodes::kScoreOrder);
  placeEndingVisitor(world, buildScorePart(world, scoreCanvas, film));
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
  return play;
}
