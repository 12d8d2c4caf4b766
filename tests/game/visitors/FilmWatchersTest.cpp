#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "FilmTestKit.h"
#include "content/scenes/MainSceneWorld.h"
#include "engine/anim/AnimationController.h"
#include "engine/video/VideoPlayer.h"
#include "game/play/MeltCount.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/game_200_movie_controller.h"
#include "game/visitors/game_melt_movie_controller.h"
#include "game/visitors/hitsuji_addB_controller.h"
#include "game/visitors/monkey_new_controller.h"

namespace {

using engine::Node;

constexpr float kFrameTime = 1.0f / 60;
constexpr std::int64_t kTinyFrames = 6;  // 0.2 s: twelve game frames

// Main_Scene with one of its films swapped for a tiny one (or none), the film's node shown by
// the test as the schedule would show it.
struct WatcherWorld : scene_test::MainSceneWorld {
  WatcherWorld() : scene_test::MainSceneWorld(100) { flags->isPaused = false; }

  engine::VideoPlayer& player(const char* film) const { return *named(film)->getComponent<engine::VideoPlayer>(); }
  void swapFilm(const char* film, std::int64_t frames) {
    player(film).film = frames > 0 ? film_test::tinyFilm(frames) : nullptr;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrameTime);
  }
  bool motionEnabled() const { return named("game_igaguri")->getComponent<hukkin_02>()->enabled(); }
  hitsuji_addB_controller& sheepB() const { return *named("game_hitsuji_addB_01")->getComponent<hitsuji_addB_controller>(); }
  std::string_view stateOf(const char* node) const {
    return named(node)->getComponent<engine::AnimationController>()->currentStateName();
  }
  // The schedule's hand-over to a film: the button and the melt counter off, the node shown.
  void showFilm(const char* film) {
    named("game_igaguri")->getComponent<hukkin_02>()->setEnabled(false);
    named("game_melt")->getComponent<MeltCount>()->setEnabled(false);
    named(film)->setActive(true);
  }
};

// Waiting, playing and over, on the 100 film: nothing happens while the film is not
// prepared, the sheep and the mouse are held from its first prepared frame until its end,
// and the end hands the play back once.
TEST(FilmWatchers, TheHundredWatcherWaitsHoldsAndEndsOnce) {
  struct Case {
    const char* what;
    std::int64_t frames;  // 0: no film, so never prepared
    bool playing;          // the film is started (else only prepared)
    int framesRun;
    bool held, ended;
  };
  const Case cases[] = {
      {"never prepared", 0, true, 600, false, false},
      {"prepared, never started", kTinyFrames, false, 120, true, false},
      {"playing", 240, true, 30, true, false},
      {"played to its end", kTinyFrames, true, 30, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WatcherWorld w;
    w.swapFilm("game_100_movie", c.frames);
    w.frames(2);
    w.sheepB().hitsuji_enable = true;
    w.showFilm("game_100_movie");
    if (!c.playing) {
      w.player("game_100_movie").stop();
      w.player("game_100_movie").prepare();
    }
    bool heldSeen = false;
    for (int i = 0; i < c.framesRun; ++i) {
      w.frames(1);
      heldSeen = heldSeen || !w.sheepB().hitsuji_enable;
    }
    EXPECT_EQ(heldSeen, c.held);
    EXPECT_EQ(!w.named("game_100_movie")->activeSelf(), c.ended);
    EXPECT_EQ(w.named("game_newdogs")->activeSelf(), c.ended);
    EXPECT_EQ(w.motionEnabled(), c.ended);
    EXPECT_EQ(w.named("game_melt")->getComponent<MeltCount>()->enabled(), c.ended);
    if (c.ended) {
      EXPECT_TRUE(w.sheepB().hitsuji_enable);
      EXPECT_EQ(w.stateOf("game_hitsuji_addB_01"), "game_hitsuji_stay");
      EXPECT_EQ(w.stateOf("game_ashika"), "game_ashika 1");
      // Once: taking the button again after the end is not undone by the watcher.
      w.named("game_igaguri")->getComponent<hukkin_02>()->setEnabled(false);
      w.frames(30);
      EXPECT_FALSE(w.motionEnabled());
    }
  }
}

// Any stop after playing counts as the end; a film shown again is watched from the start.
TEST(FilmWatchers, AStopAfterPlayingEndsTheFilmAndAShowingAgainStartsOver) {
  WatcherWorld w;
  w.swapFilm("game_100_movie", 240);
  w.showFilm("game_100_movie");
  w.frames(20);
  ASSERT_TRUE(w.player("game_100_movie").isPlaying());
  w.player("game_100_movie").pause();
  w.frames(1);
  EXPECT_FALSE(w.named("game_100_movie")->activeSelf());
  EXPECT_TRUE(w.motionEnabled());

  w.showFilm("game_100_movie");
  w.frames(20);
  EXPECT_TRUE(w.named("game_100_movie")->activeSelf()) << "the new showing is not over";
  EXPECT_GT(w.player("game_100_movie").frame(), 0);
  EXPECT_LT(w.player("game_100_movie").frame(), 20) << "started from the beginning";
}

// The 200 film's start mutes the dwarf's part and puts the monkey into automatic mode; its end
// shows the otter close-up and hides the film.
TEST(FilmWatchers, TheTwoHundredWatcherHandsOverToTheCloseUp) {
  WatcherWorld w;
  w.swapFilm("game_200_movie", kTinyFrames);
  Node& closeup = w.world.createNode("otter_closeup", nullptr, w.scene);
  closeup.setActive(false);
  w.named("game_200_movie")->getComponent<game_200_movie_controller>()->otter_closeup = &closeup;
  w.showFilm("game_200_movie");
  w.frames(1);
  EXPECT_TRUE(w.named("game_monkey_new_A_1")->getComponent<monkey_new_controller>()->autoMode);
  w.frames(5);
  EXPECT_FALSE(closeup.activeSelf()) << "not before the film has played";
  w.frames(20);
  EXPECT_TRUE(closeup.activeSelf());
  EXPECT_FALSE(w.named("game_200_movie")->activeSelf());
}

// The melt film's end leaves the dog a quarter melted and shows the camera settings, which
// stay hidden while the film runs.
TEST(FilmWatchers, TheMeltWatcherLeavesTheDogMeltedAtTheFilmsEnd) {
  WatcherWorld w;
  w.swapFilm("game_melt_movie", kTinyFrames);
  Node& camera = w.world.createNode("cameraSettings", nullptr, w.scene);
  w.named("game_melt_movie")->getComponent<game_melt_movie_controller>()->cameraSettings = &camera;
  w.named("game_melt_movie")->setActive(true);
  w.frames(3);
  EXPECT_FALSE(camera.activeSelf());
  EXPECT_TRUE(w.named("game_melt_movie")->activeSelf());
  w.frames(20);
  EXPECT_FALSE(w.named("game_melt_movie")->activeSelf());
  EXPECT_TRUE(camera.activeSelf());
  auto* dog = w.named("game_igaguri")->getComponent<engine::AnimationController>();
  EXPECT_EQ(dog->currentStateName(), "game_melt_2");
  EXPECT_GE(dog->normalizedTime(), game_melt_movie_controller::kMeltAfterFilm);
}

}  // namespace
