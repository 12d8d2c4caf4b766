#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/scenes/MainSceneWorld.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/audio/SoundEvent.h"
#include "game/audio/Sounds.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"

namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr std::int64_t kCount = 1234;

// Main_Scene with a stored session at a part of its ending, unpaused.
struct EndWorld : scene_test::MainSceneWorld {
  explicit EndWorld(GameScene part) : scene_test::MainSceneWorld(kCount, {}, true, part) { flags->isPaused = false; }
  bool shown(const char* node) const { return named(node)->activeInHierarchy(); }
  template <class Done>
  bool runUntil(Done done, float seconds) {
    for (float t = 0; t < seconds; t += kFrameTime) {
      world.frame(kFrameTime);
      if (done()) return true;
    }
    return false;
  }
  engine::VideoPlayer& film() const { return *named("game_last_movie")->getComponent<engine::VideoPlayer>(); }
};

}  // namespace

// Resumed in its film, the ending starts the film over, with the stage stopped; the film's score part shows the session's count, and when the film has stood
// still for a moment the unlock part asks for the end screen.
TEST(EndParts, TheFilmLeadsToTheScorePartAndTheUnlockPart) {
  EndWorld w(GameScene::EndVideo);
  w.world.frame(kFrameTime);
  EXPECT_FALSE(w.shown("PlayScene")) << "the stage stops";
  EXPECT_TRUE(w.shown("game_last_movie"));
  ASSERT_TRUE(w.runUntil([&] { return w.film().isPlaying(); }, 3)) << "after its delay";
  EXPECT_EQ(w.film().frame(), 0);
  EXPECT_TRUE(w.shown("game_last_movie_canvas"));

  ASSERT_TRUE(w.runUntil([&] { return w.shown("ScoreScene"); }, 60));
  EXPECT_GE(w.film().frame(), 1013);
  EXPECT_EQ(GameSession::gameScene(), GameScene::EndScore);
  w.world.frame(kFrameTime);
  EXPECT_FALSE(w.shown("game_last_movie_canvas")) << "the score part shows through";
  EXPECT_EQ(w.named("Count")->getComponent<engine::ui::Text>()->text(), std::to_string(kCount));

  ASSERT_TRUE(w.runUntil([&] { return w.shown("UnlockScene"); }, 30));
  EXPECT_FALSE(w.film().isPlaying());
  EXPECT_EQ(GameSession::gameScene(), GameScene::EndUnlock);
  EXPECT_TRUE(w.flags->showEndScreen);
  EXPECT_EQ(GameSession::currentScore(), kCount) << "the count stood still through the ending";
}

// The loops the play left running stop when the ending starts, instead of running on muted
// under the film and the screens after it.
TEST(EndParts, TheEndingStopsTheLoopsThePlayLeftRunning) {
  const SoundEvent loops[] = {SoundEvent::otter_pull_loop, SoundEvent::turtle_loop};
  scene_test::MainSceneWorld w(kCount, {}, true, GameScene::EndVideo, [&] {
    for (SoundEvent loop : loops) Sounds::Play(loop);
  });
  w.flags->isPaused = false;
  for (SoundEvent loop : loops) ASSERT_TRUE(Sounds::Get(loop).isPlaying());
  w.world.frame(kFrameTime);
  ASSERT_TRUE(w.named("game_last_movie")->activeInHierarchy());
  for (SoundEvent loop : loops) EXPECT_FALSE(Sounds::Get(loop).isPlaying()) << static_cast<int>(loop);
}

// Resumed at its score part, the film starts there behind the cover: the score shows at once.
TEST(EndParts, ResumedAtTheScorePartTheFilmStartsThere) {
  EndWorld w(GameScene::EndScore);
  w.world.frame(kFrameTime);
  EXPECT_TRUE(w.shown("EndCover"));
  ASSERT_TRUE(w.runUntil([&] { return w.shown("ScoreScene"); }, 3));
  EXPECT_EQ(w.film().frame(), 1013);
  EXPECT_EQ(GameSession::gameScene(), GameScene::EndScore);
  EXPECT_FALSE(w.shown("game_last_movie_canvas"));
}

// Resumed at its unlock part, the unlock part shows at once and no film plays.
TEST(EndParts, ResumedAtTheUnlockPartNoFilmPlays) {
  EndWorld w(GameScene::EndUnlock);
  w.world.frame(kFrameTime);
  EXPECT_TRUE(w.shown("UnlockScene"));
  EXPECT_FALSE(w.shown("game_last_movie"));
  EXPECT_TRUE(w.flags->showEndScreen);
}
