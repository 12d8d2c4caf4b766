/*
 * Runs a video player on a synthetic film, one world frame at a time, and checks preparing,
 * playing, pausing, seeking, stopping, looping, sound and tracing. The film writes its frame
 * number into the pixels and into a list, so a test can tell which picture was drawn and how
 * often. Time moves only when a test runs world frames, and the first of them after play() is
 * spent on preparing. That is why many frame counts below are one more than the playing time
 * needs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/video/VideoPlayer.h"

namespace {

constexpr float kDt = 1.0f / 60;  // two game frames per film frame at 30 frames a second

// The film's draw callback keeps a pointer to this object, so it has to stay in place and outlive
// any drawing.
struct FilmWorld {
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  std::vector<std::int64_t> drawn;  // frames the film was asked to draw, in order

  std::shared_ptr<const engine::Film> film(std::int64_t frames, std::shared_ptr<const engine::AudioClip> track = nullptr) {
    auto f = std::make_shared<engine::Film>();
    f->name = "game_100_movie";
    f->width = 4;
    f->height = 2;
    f->frameCount = frames;
    f->frameRate = 30;
    f->soundTrack = std::move(track);
    // The frame number becomes the red value, cut to 8 bits, so frames are distinct up to 255; the
    // longest film here has 150.
    f->draw = [this](std::int64_t frame, engine::FrameTarget& target) {
      drawn.push_back(frame);
      target.clear(static_cast<std::uint8_t>(frame), 0, 0, 255);
    };
    return f;
  }
  engine::VideoPlayer& player(std::int64_t frames, std::shared_ptr<const engine::AudioClip> track = nullptr) {
    auto& p = world.createNode("movie", nullptr, &scene).addComponent<engine::VideoPlayer>();
    p.film = film(frames, std::move(track));
    return p;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kDt);
  }
};

TEST(VideoPlayer, PreparedOneFrameLater) {
  FilmWorld w;
  auto& p = w.player(100);
  p.prepare();
  EXPECT_FALSE(p.isPrepared());
  EXPECT_EQ(p.texture(), nullptr);
  w.frames(1);
  EXPECT_TRUE(p.isPrepared());
  EXPECT_FALSE(p.isPlaying());
  ASSERT_NE(p.texture(), nullptr);
  EXPECT_EQ(p.texture()->width(), 4);
  // Byte 3 is the alpha of the first pixel. Frame 0 has red 0, so alpha is what shows that it was
  // drawn.
  EXPECT_EQ(p.texture()->pixels()[3], 255);  // frame 0 drawn
}

// Playing an unprepared film prepares it, shows frame 0 for the frame it becomes ready, then
// advances by the frames' scaled time: 30 frames a second at 60 game frames a second.
TEST(VideoPlayer, PlayPreparesThenAdvancesOnGameTime) {
  FilmWorld w;
  auto& p = w.player(100);
  p.play();
  EXPECT_FALSE(p.isPlaying());
  w.frames(1);
  EXPECT_TRUE(p.isPrepared());
  EXPECT_TRUE(p.isPlaying());
  EXPECT_EQ(p.frame(), 0);
  // 20 game frames are 1/3 s, which is 10 film frames at 30 a second.
  w.frames(20);
  EXPECT_EQ(p.frame(), 10);
  w.world.time().timeScale = 0;
  w.frames(20);
  EXPECT_EQ(p.frame(), 10);
  EXPECT_TRUE(p.isPlaying());
  w.world.time().timeScale = 0.5f;
  w.frames(20);
  // Half speed turns 20 game frames into 1/6 s, so 5 more film frames on top of 10.
  EXPECT_EQ(p.frame(), 15);
}

TEST(VideoPlayer, PauseHoldsAndPlayResumes) {
  FilmWorld w;
  auto& p = w.player(100);
  p.play();
  // One frame to prepare and ten to play: 10/60 s is film frame 5.
  w.frames(11);
  p.pause();
  EXPECT_FALSE(p.isPlaying());
  EXPECT_TRUE(p.isPrepared());
  w.frames(30);
  EXPECT_EQ(p.frame(), 5);
  EXPECT_NEAR(p.time(), 10 * kDt, 1e-6);
  p.play();
  w.frames(2);
  EXPECT_NEAR(p.time(), 12 * kDt, 1e-6);
  EXPECT_EQ(p.frame(), 6);
}

TEST(VideoPlayer, StopGoesBackToFrameZeroUnprepared) {
  FilmWorld w;
  auto& p = w.player(100);
  p.play();
  w.frames(30);
  p.stop();
  EXPECT_EQ(p.frame(), 0);
  EXPECT_FALSE(p.isPrepared());
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.texture(), nullptr);
  // Later frames must not finish or restart a preparation that stop() has dropped.
  w.frames(5);
  EXPECT_FALSE(p.isPrepared());
}

// A seek moves the picture at once and playback goes on from there; the picture is drawn
// once per frame change, however often it is asked for.
TEST(VideoPlayer, FrameSeeksAndThePictureFollows) {
  FilmWorld w;
  auto& p = w.player(100);
  p.play();
  w.frames(1);
  p.texture();
  p.texture();
  p.setFrame(40);
  EXPECT_EQ(p.texture()->pixels()[0], 40);
  w.frames(2);
  EXPECT_EQ(p.frame(), 41);
  p.texture();
  p.setFrame(1000);
  // A seek is clamped to the film: 1000 becomes 99, the last of 100 frames, and -5 becomes 0.
  EXPECT_EQ(p.frame(), 99);
  p.setFrame(-5);
  EXPECT_EQ(p.frame(), 0);
  // Drawing happens when the texture is asked for, so frame 0 appears once despite two requests,
  // and the seeks to 99 and 0 draw nothing.
  EXPECT_EQ(w.drawn, (std::vector<std::int64_t>{0, 40, 41}));
}

TEST(VideoPlayer, EndsOnItsLastFrameUnlessLooping) {
  for (bool looping : {false, true}) {
    SCOPED_TRACE(looping ? "looping" : "once");
    FilmWorld w;
    auto& p = w.player(10);  // a third of a second
    p.isLooping = looping;
    int ends = 0;
    p.loopPointReached = [&](engine::VideoPlayer&) { ++ends; };
    p.play();
    w.frames(1);
    // Ten film frames last 20 game frames. After 19 the film stands at 9.5, still on frame 9, and
    // the next one reaches the end.
    w.frames(19);
    EXPECT_TRUE(p.isPlaying());
    EXPECT_EQ(p.frame(), 9);
    EXPECT_EQ(ends, 0);
    w.frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(p.isPlaying(), looping);
    EXPECT_EQ(p.reachedEnd(), !looping);
    EXPECT_EQ(p.frame(), looping ? 0 : 9);
    w.frames(5);
    // Five game frames into the second round is 2.5 film frames, shown as frame 2.
    EXPECT_EQ(p.frame(), looping ? 2 : 9);
    EXPECT_TRUE(p.isPrepared());
    if (!looping) {
      p.play();  // an ended film starts again
      EXPECT_EQ(p.frame(), 0);
      EXPECT_FALSE(p.reachedEnd());
    }
  }
}

TEST(VideoPlayer, DisabledPlayerHoldsItsPlace) {
  FilmWorld w;
  auto& p = w.player(100);
  p.play();
  w.frames(11);
  p.node().setActive(false);
  w.frames(20);
  EXPECT_EQ(p.frame(), 5);
  p.node().setActive(true);
  w.frames(2);
  EXPECT_EQ(p.frame(), 6);
}

// The sound track plays on the node's audio source, follows the picture's time, waits while
// game time stands still, and stops with the film.
TEST(VideoPlayer, SoundTrackFollowsThePicture) {
  FilmWorld w;
  // Five seconds of mono sound, as long as the 150 frames of the film.
  auto track = engine::AudioClip::create("film sound", 1, 48000, std::vector<float>(48000 * 5, 0.1f));
  auto& p = w.player(150, track);
  p.play();
  w.frames(1);
  auto* source = p.node().getComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip, track);
  w.frames(30);
  EXPECT_NEAR(source->time(), p.time(), 1.5f * kDt);
  w.world.time().timeScale = 0;
  w.frames(10);
  EXPECT_FALSE(source->isPlaying());
  w.world.time().timeScale = 1;
  w.frames(10);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), p.time(), 1.5f * kDt);
  p.setFrame(120);
  // Frame 120 at 30 a second is 4 s; the sound has moved there without a world frame in between.
  EXPECT_NEAR(source->time(), 4.0f, 1e-3f);
  p.stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST(VideoPlayer, TracesEveryChangeOfPlaybackOnce) {
  const auto path = std::filesystem::temp_directory_path() / "crunchpup_video_trace.jsonl";
  {
    FilmWorld w;
    ASSERT_TRUE(w.world.trace().open(path.string()));
    auto& p = w.player(4);
    p.play();
    p.play();  // already playing: nothing new
    w.frames(3);
    p.pause();
    p.pause();  // already paused
    p.setFrame(2);
    p.play();
    // From frame 2 of 4 the end is four game frames away, so ten are enough to record it.
    w.frames(10);
    p.stop();
    p.stop();  // already stopped
    w.world.trace().close();
  }
  std::ifstream in(path);
  std::vector<std::string> ops;
  std::vector<std::int64_t> seeks;
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    EXPECT_EQ(j["ev"], "film");
    EXPECT_EQ(j["node"], "movie");
    EXPECT_EQ(j["film"], "game_100_movie");
    ops.push_back(j["op"]);
    if (j["op"] == "seek") seeks.push_back(j["frame"]);
  }
  std::filesystem::remove(path);
  // The first play() records the preparation as well, and the repeated play, pause and stop calls
  // add no line.
  EXPECT_EQ(ops, (std::vector<std::string>{"prepare", "play", "pause", "seek", "play", "end", "stop"}));
  EXPECT_EQ(seeks, (std::vector<std::int64_t>{2}));
}

}  // namespace
