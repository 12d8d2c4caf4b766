#include <gtest/gtest.h>

#include <cstdint>

#include "content/scenes/MainSceneWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/video/VideoPlayer.h"
#include "game/audio/SoundEvent.h"
#include "game/audio/Sounds.h"
#include "game/flow/GameSceneSwitcher.h"
#include "game/flow/GameScenes.h"
#include "game/flow/ResumeScene.h"

namespace {

using engine::Node;

constexpr float kFrameTime = 1.0f / 60;

// Main_Scene in the ending: the end film as the game plays it, from a session stored in its
// end film or in its score part.
struct EndingWorld : scene_test::MainSceneWorld {
  EndingWorld(GameScene part, std::int32_t buddhaAppearances)
      : scene_test::MainSceneWorld(300, {}, /*renewSounds=*/true, part) {
    GameSession::TotalBuddhaAppearances(buddhaAppearances);
    flags->isPaused = false;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrameTime);
  }
  engine::VideoPlayer& film() const { return *named("game_last_movie")->getComponent<engine::VideoPlayer>(); }
  Node& canvas() const { return *named("game_last_movie_canvas"); }
  const char* shownGroup() const {
    auto* switcher = world.findFirstObjectOfType<GameSceneSwitcher>();
    return switcher && switcher->currentScene ? switcher->currentScene->name().c_str() : "";
  }
};

// The end film starts a second after the ending begins, from its first frame; at the score
// part's frame its canvas is hidden and the score part follows, with the film (its music)
// playing on, and the UFO or the buddha come to see the score as the session's buddha
// appearances say.
TEST(EndFilm, PlaysIntoTheScorePartWhereTheUfoOrTheBuddhaAppears) {
  struct Case {
    std::int32_t buddhaAppearances;
    bool ufo;
  };
  for (const Case& c : {Case{2, true}, Case{3, false}}) {
    SCOPED_TRACE(c.buddhaAppearances);
    EndingWorld w(GameScene::EndVideo, c.buddhaAppearances);
    w.frames(30);
    ASSERT_TRUE(w.named("game_last_movie")->activeSelf());
    EXPECT_FALSE(w.film().isPlaying()) << "waits its delay";
    w.frames(40);
    ASSERT_TRUE(w.film().isPlaying());
    EXPECT_LT(w.film().frame(), 10);
    EXPECT_TRUE(w.canvas().activeSelf());

    w.film().setFrame(ResumeScene::kScorePartFrame - 3);  // as the hold to skip does
    w.frames(4);
    EXPECT_TRUE(w.canvas().activeSelf());
    w.frames(4);
    EXPECT_FALSE(w.canvas().activeSelf());
    EXPECT_STREQ(w.shownGroup(), "ScoreScene");
    EXPECT_TRUE(w.film().isPlaying()) << "its music goes on under the score";
    EXPECT_EQ(w.named("UFO")->activeInHierarchy(), c.ufo);
    EXPECT_EQ(w.named("HOTOKE")->activeInHierarchy(), !c.ufo);
    w.frames(10);
    EXPECT_EQ(Sounds::Get(SoundEvent::ufo).isPlaying(), c.ufo) << "the UFO hums as it shows";
    // The buddha's last sound comes two seconds after it has arrived.
    w.frames(90);
    EXPECT_FALSE(Sounds::Get(SoundEvent::hotoke_last).isPlaying());
    w.frames(40);
    EXPECT_EQ(Sounds::Get(SoundEvent::hotoke_last).isPlaying(), !c.ufo);
  }
}

}  // namespace
