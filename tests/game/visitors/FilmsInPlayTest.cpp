#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "content/scenes/MainSceneWorld.h"
#include "engine/anim/AnimationController.h"
#include "engine/video/VideoPlayer.h"
#include "game/play/DogStates.h"
#include "game/play/MeltCount.h"
#include "game/play/hukkin_02.h"
#include "game/records/GameSession.h"

namespace {

using engine::Node;

constexpr float kFrameTime = 1.0f / 60;

// The real Main_Scene with its real films, resumed at a count and unpaused; the player
// presses Space when a test says so.
struct PlayWorld : scene_test::MainSceneWorld {
  explicit PlayWorld(std::int64_t count) : scene_test::MainSceneWorld(count, {}, /*renewSounds=*/true) {
    flags->isPaused = false;
    dog = named("game_igaguri");
  }
  void hold(bool held) { world.input().setKey(engine::KeyCode::Space, held); }
  void frame() { world.frame(kFrameTime); }
  std::string_view dogState() const { return dog->getComponent<engine::AnimationController>()->currentStateName(); }
  bool motionEnabled() const { return dog->getComponent<hukkin_02>()->enabled(); }
  MeltCount& melt() const { return *named("game_melt")->getComponent<MeltCount>(); }
  engine::VideoPlayer& player(const char* film) const { return *named(film)->getComponent<engine::VideoPlayer>(); }
  // One sit-up: hold from the mat until the count moves, then let go.
  void situp() {
    const std::int64_t before = GameSession::currentScore();
    hold(true);
    for (int i = 0; i < 600 && GameSession::currentScore() == before; ++i) frame();
    hold(false);
  }
  // Frames until `node` is hidden; the frames it was seen shown.
  int framesShown(const Node& node, int limit = 3000) {
    int shown = 0;
    for (int i = 0; i < limit && node.activeSelf(); ++i, ++shown) frame();
    return shown;
  }

  Node* dog = nullptr;
};

// The schedule shows each milestone film at its count; the film plays for its own length
// (two game frames a film frame, one to prepare, one to start) with the film mix, takes the
// button meanwhile, and the play goes on after it: at 100 the dog rests with the button and
// the room's mix back, at 200 the otter close-up follows on the stage, with the stage's mix back
// so its slaps are heard.
TEST(FilmsInPlay, EachMilestoneFilmPlaysItsLengthAndThePlayGoesOn) {
  for (const char* film : {"game_100_movie", "game_200_movie"}) {
    SCOPED_TRACE(film);
    const std::int64_t count = std::string_view(film) == "game_100_movie" ? 100 : 200;
    PlayWorld w(count - 1);
    for (int i = 0; i < 3; ++i) w.frame();
    w.situp();
    Node& node = *w.named(film);
    ASSERT_TRUE(node.activeSelf());
    EXPECT_FALSE(w.motionEnabled());
    EXPECT_TRUE(w.flags->isVideoPlaying) << "the film mix";
    const std::int64_t length = w.player(film).frameCount() * 2;
    const int shown = w.framesShown(node);
    EXPECT_GE(shown, length);
    EXPECT_LE(shown, length + 4);
    EXPECT_EQ(GameSession::currentScore(), count);
    if (count == 100) {
      EXPECT_FALSE(w.flags->isVideoPlaying) << "the room's mix is back";
      EXPECT_TRUE(w.motionEnabled());
      EXPECT_TRUE(w.melt().enabled());
      EXPECT_TRUE(dog::isIn(dog::kPlainStay, w.dogState())) << w.dogState();
      w.situp();
      EXPECT_EQ(GameSession::currentScore(), 101);
    } else {
      EXPECT_TRUE(w.named("otter_closeup")->activeSelf()) << "the film hands over to the otter close-up";
      EXPECT_FALSE(w.flags->isVideoPlaying) << "which is heard on the stage's mix";
    }
    for (int i = 0; i < 120; ++i) w.frame();
    EXPECT_FALSE(node.activeSelf()) << "shown again";
  }
}

// A film whose player never becomes prepared keeps the scene waiting: the film stays shown,
// the button stays with the film, and nothing breaks.
TEST(FilmsInPlay, AFilmThatNeverBecomesPreparedKeepsTheSceneWaiting) {
  PlayWorld w(99);
  w.player("game_100_movie").film = nullptr;
  for (int i = 0; i < 3; ++i) w.frame();
  w.situp();
  ASSERT_TRUE(w.named("game_100_movie")->activeSelf());
  for (int i = 0; i < 60 * 20; ++i) w.frame();
  EXPECT_TRUE(w.named("game_100_movie")->activeSelf());
  EXPECT_FALSE(w.motionEnabled());
  EXPECT_FALSE(w.player("game_100_movie").isPrepared());
  EXPECT_EQ(GameSession::currentScore(), 100);
}

// A film cut by the pause holds its frame and its sound track, and goes on from there.
TEST(FilmsInPlay, AFilmCutByThePauseResumesWhereItStood) {
  PlayWorld w(99);
  for (int i = 0; i < 3; ++i) w.frame();
  w.situp();
  engine::VideoPlayer& film = w.player("game_100_movie");
  for (int i = 0; i < 120; ++i) w.frame();
  const std::int64_t at = film.frame();
  ASSERT_GT(at, 0);
  w.flags->isPaused = true;
  w.world.time().timeScale = 0;
  for (int i = 0; i < 600; ++i) w.frame();
  EXPECT_EQ(film.frame(), at);
  EXPECT_TRUE(w.named("game_100_movie")->activeSelf());
  EXPECT_FALSE(film.audioOutput->isPlaying());
  w.flags->isPaused = false;
  w.world.time().timeScale = 1;
  for (int i = 0; i < 10; ++i) w.frame();
  EXPECT_GT(film.frame(), at);
  EXPECT_LT(film.frame(), at + 10);
  EXPECT_TRUE(film.audioOutput->isPlaying());
  const int rest = w.framesShown(*w.named("game_100_movie"));
  EXPECT_NEAR(rest, (film.frameCount() - at) * 2, 24);
}

// Left alone past count 10, the dog melts: after 30 s the melt film, then the melted dog,
// which taps bring back to the mat with the button; the idle time starts over.
TEST(FilmsInPlay, AnIdleDogMeltsAndTapsBringItBack) {
  PlayWorld w(50);
  w.melt().meltCountEnable = true;
  Node& film = *w.named("game_melt_movie");
  int idle = 0;
  while (!film.activeSelf() && idle < 60 * 40) {
    w.frame();
    ++idle;
  }
  EXPECT_NEAR(idle / 60.0, w.melt().meltWaitCount, 0.1);
  w.frame();
  w.frame();
  EXPECT_EQ(w.melt().state, MeltCount::State::Melted);
  EXPECT_FALSE(w.motionEnabled());
  const int shown = w.framesShown(film);
  EXPECT_NEAR(shown, w.player("game_melt_movie").frameCount() * 2, 4);
  w.frame();
  EXPECT_EQ(w.dogState(), "game_melt_2");

  int taps = 0;
  while (w.dogState() == "game_melt_2" && taps < 200) {
    w.hold(true);
    w.frame();
    w.hold(false);
    w.frame();
    ++taps;
  }
  EXPECT_LT(taps, 200);
  EXPECT_GE(taps, 5) << "a quarter melted takes several taps";
  w.frame();
  EXPECT_TRUE(w.motionEnabled());
  EXPECT_EQ(w.melt().state, MeltCount::State::Ready);
  EXPECT_LT(w.melt().count, 1);
  EXPECT_TRUE(dog::isIn(dog::kPlainStay, w.dogState())) << w.dogState();
}

}  // namespace
