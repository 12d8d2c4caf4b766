#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/video/Film.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/DisableVideoCanvasAtFrame.h"
#include "game/flow/EndVideo.h"
#include "game/flow/GameSceneSwitcher.h"
#include "game/flow/GameScenes.h"
#include "game/flow/ResumeScene.h"
#include "game/flow/SwitchSceneAfterMusicStopped.h"
#include "game/flow/SwitchSceneAtVideoFrame.h"
#include "game/flow/game_last_movie_controller.h"
#include "game/flow/TargetScene.h"
#include "game/flow/TriggerEndScreen.h"
#include "game/flow/VideoPlayingWhileEnabled.h"
#include "game/play/MeltCount.h"
#include "game/records/GameSession.h"

using flow_test::FlowWorld;

namespace {

// Stands in for the widget effect that fades the cover in; the resume step finds it by name.
class UIFadeInOnEnable : public engine::Component {
  CP_COMPONENT(UIFadeInOnEnable)
};

// The game scene's session parts as the Main_Scene builder lays them out: the switcher's
// root with the play, end-film and unlock nodes, the cover and the film, the melt counter,
// and the resume and end-film components. Built inactive and opened at once, as a scene
// activates.
struct GameSceneWorld : FlowWorld {
  engine::Scene& game = world.scenes().createScene("Main_Scene");
  engine::Node& all = world.createNode("all", nullptr, &game);
  engine::Node& root = world.createNode("GameScenes", &all);
  engine::Node& play = world.createNode("PlayScene", &root);
  engine::Node& video = world.createNode("VideoScene", &root);
  engine::Node& unlock = world.createNode("UnlockScene", &root);
  engine::Node& cover = world.createNode("EndCover", &video);
  engine::Node& film = world.createNode("game_last_movie", &video);
  engine::Node& melt = world.createNode("game_melt", &all);
  GameSceneSwitcher* switcher = nullptr;
  EndVideo* end = nullptr;

  GameSceneWorld() {
    all.setActive(false);
    root.addComponent<GameScenes>();
    switcher = &root.addComponent<GameSceneSwitcher>();
    switcher->targetScene = &play;
    for (engine::Node* n : {&play, &video, &unlock}) n->setActive(false);
    cover.addComponent<engine::ui::CanvasGroup>().alpha = 0;
    cover.addComponent<UIFadeInOnEnable>();
    cover.setActive(false);
    auto still = std::make_shared<engine::Film>();
    still->frameCount = 1;
    film.addComponent<engine::VideoPlayer>().film = still;
    film.setActive(false);
    melt.addComponent<MeltCount>();
    auto& resume = world.createNode("ResumeScene", &all).addComponent<ResumeScene>();
    resume.videoScene = &video;
    resume.unlockScene = &unlock;
    resume.fade = &cover;
    end = &world.createNode("EndVideo", &all).addComponent<EndVideo>();
    end->endVideoObject = &film;
    end->meltCount = &melt;
  }
  void open() { all.setActive(true); }
};

}  // namespace

// A stored session re-enters the part of the ending where it stopped.
TEST(GameSceneFlowTest, ResumeChoosesThePartOfTheStoredSession) {
  struct Case {
    GameScene scene;
    const char* shown;
    bool coverActive;
    float coverAlpha;
    bool fadeInEnabled;
  } cases[] = {
      {GameScene::Game, "PlayScene", false, 0, true},
      {GameScene::Finished, "PlayScene", false, 0, true},
      {GameScene::EndVideo, "VideoScene", false, 1, false},  // opaque at once, no fade
      {GameScene::EndScore, "VideoScene", true, 0, true},    // fades in from the score part
      {GameScene::EndUnlock, "UnlockScene", false, 0, true},
      {static_cast<GameScene>(9), "PlayScene", false, 0, true},
  };
  for (const Case& c : cases) {
    GameSceneWorld w;
    GameSession::gameScene(c.scene);
    w.open();
    ASSERT_NE(w.switcher->currentScene.get(), nullptr);
    EXPECT_EQ(w.switcher->currentScene->name(), c.shown) << int(c.scene);
    for (engine::Node* n : {&w.play, &w.video, &w.unlock}) EXPECT_EQ(n->activeSelf(), n->name() == c.shown);
    EXPECT_EQ(w.cover.activeSelf(), c.coverActive);
    EXPECT_EQ(w.cover.getComponent<engine::ui::CanvasGroup>()->alpha, c.coverAlpha);
    EXPECT_EQ(w.cover.getComponent<UIFadeInOnEnable>()->enabled(), c.fadeInEnabled);
  }
}

TEST(GameSceneFlowTest, EndFilmStartsOnceWhenTheEndingRunsUnpaused) {
  GameSceneWorld w;
  w.open();
  auto* counter = w.melt.getComponent<MeltCount>();
  w.frames(2);
  EXPECT_FALSE(w.film.activeSelf()) << "still at Game";

  GameSession::gameScene(GameScene::EndVideo);
  w.frames(2);
  EXPECT_FALSE(w.film.activeSelf()) << "not while paused";

  w.flags->isPaused = false;
  w.frames(1);
  EXPECT_TRUE(w.film.activeSelf());
  EXPECT_TRUE(w.end->displayed);
  EXPECT_FALSE(counter->enabled());

  w.film.setActive(false);
  counter->setEnabled(true);
  w.frames(2);
  EXPECT_FALSE(w.film.activeSelf()) << "once per load of the game scene";
  EXPECT_TRUE(counter->enabled());
}

TEST(GameSceneFlowTest, UnlockPartFollowsOnceTheFilmHasStoodStillLongEnough) {
  GameSceneWorld w;
  engine::Node& score = w.world.createNode("ScoreScene", &w.root);
  score.setActive(false);
  auto& waiter = score.addComponent<SwitchSceneAfterMusicStopped>();
  score.addComponent<TargetScene>().targetScene = &w.unlock;
  w.open();
  w.switcher->targetScene = &score;
  w.frames(1);
  ASSERT_EQ(waiter.endVideo.get(), &w.film);

  const float dt = 0.25f;  // exact in binary, and under the longest frame the world allows
  w.frames(4, dt);
  EXPECT_EQ(waiter.timeSinceVideoFinished, 0.0f) << "a film that is not prepared has not finished";
  auto* player = w.film.getComponent<engine::VideoPlayer>();
  w.film.setActive(true);
  player->prepare();
  w.world.time().timeScale = 0;
  w.frames(4, dt);
  EXPECT_EQ(waiter.timeSinceVideoFinished, 0.0f) << "game time: nothing while paused";
  w.world.time().timeScale = 1;
  w.frames(11, dt);
  EXPECT_FLOAT_EQ(waiter.timeSinceVideoFinished, 2.75f);
  EXPECT_EQ(w.switcher->targetScene.get(), &score);
  w.frames(1, dt);
  EXPECT_FLOAT_EQ(waiter.timeSinceVideoFinished, waiter.delay);
  EXPECT_EQ(w.switcher->targetScene.get(), &w.unlock);
}

TEST(GameSceneFlowTest, SharedFlagsFollowTheEndAndTheFilms) {
  FlowWorld w;
  engine::Node& unlock = w.world.createNode("UnlockScene", nullptr, &w.scene);
  unlock.setActive(false);
  unlock.addComponent<TriggerEndScreen>();
  unlock.setActive(true);
  EXPECT_TRUE(w.flags->showEndScreen);

  for (const char* name : {"game_100_movie", "game_200_movie"}) {
    engine::Node& film = w.world.createNode(name, nullptr, &w.scene);
    film.addComponent<VideoPlayingWhileEnabled>();
    EXPECT_TRUE(w.flags->isVideoPlaying);
    film.setActive(false);
    // The 200 film hands over to the otter close-up with the film mix still on.
    EXPECT_EQ(w.flags->isVideoPlaying, std::string(name) == "game_200_movie") << name;
    w.flags->isVideoPlaying = false;
  }
}

namespace {

// The end film with its controller and the watchers of its score part's frame: a film long
// enough to reach that frame, the controller starting it from its start frame, the canvas it
// hides there and the part it moves on to.
struct FrameWatchWorld : GameSceneWorld {
  engine::Node& canvas = world.createNode("game_last_movie_canvas", &film);
  engine::Node& score = world.createNode("ScoreScene", &root);
  engine::Node& watch = world.createNode("ToScorePart", &play);
  game_last_movie_controller* controller = nullptr;
  engine::VideoPlayer* player = film.getComponent<engine::VideoPlayer>();

  explicit FrameWatchWorld(std::int32_t startFrame) {
    film.setParent(&all);  // as in Main_Scene: it plays over the play part
    auto longFilm = std::make_shared<engine::Film>();
    longFilm->frameCount = 1100;
    longFilm->frameRate = 30;
    player->film = longFilm;
    controller = &film.addComponent<game_last_movie_controller>();
    controller->videoObject = &film;
    controller->videoCanvas = &canvas;
    controller->startFrame = startFrame;
    film.addComponent<DisableVideoCanvasAtFrame>();
    score.setActive(false);
    watch.addComponent<SwitchSceneAtVideoFrame>();
    watch.addComponent<TargetScene>().targetScene = &score;
    open();
    flags->isPaused = false;
    GameSession::gameScene(GameScene::EndVideo);
  }
};

}  // namespace

// The film starts after its delay from its start frame, once; at the score part's frame its
// canvas goes and the ending moves on to the score part.
TEST(GameSceneFlowTest, TheEndFilmStartsAfterItsDelayAndMovesOnAtItsScorePart) {
  FrameWatchWorld w(0);
  w.frames(50);
  EXPECT_FALSE(w.player->isPlaying()) << "the delay is a second";
  w.frames(15);
  ASSERT_TRUE(w.player->isPlaying());
  EXPECT_FALSE(w.controller->enabled()) << "it runs once";
  EXPECT_TRUE(w.canvas.activeSelf());
  w.player->setFrame(1012);
  w.frames(1);
  EXPECT_TRUE(w.canvas.activeSelf());
  EXPECT_EQ(w.switcher->targetScene.get(), &w.play);
  w.frames(2);
  EXPECT_GE(w.player->frame(), 1013);
  EXPECT_FALSE(w.canvas.activeSelf());
  EXPECT_TRUE(w.score.activeSelf());
}

// A film that is not prepared counts as standing at its start frame for the canvas, but only
// the player's real frame moves the ending on.
TEST(GameSceneFlowTest, AnUnpreparedFilmHidesTheCanvasAtItsStartFrameButMovesNothingOn) {
  FrameWatchWorld w(1013);
  w.player->film = nullptr;  // it never becomes prepared
  w.frames(3);
  EXPECT_FALSE(w.canvas.activeSelf());
  w.frames(90);
  EXPECT_FALSE(w.score.activeSelf());
}

// Resumed at its score part, the film starts there and the ending moves on at once.
TEST(GameSceneFlowTest, AFilmStartedAtItsScorePartMovesTheEndingOn) {
  FrameWatchWorld w(1013);
  w.frames(70);
  ASSERT_TRUE(w.player->isPlaying());
  EXPECT_GE(w.player->frame(), 1013);
  EXPECT_FALSE(w.canvas.activeSelf());
  EXPECT_TRUE(w.score.activeSelf());
}
