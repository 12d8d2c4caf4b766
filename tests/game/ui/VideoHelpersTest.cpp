#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/ui/UIFadeInOnEnable.h"
#include "game/ui/UIHoldToSkipOutro.h"
#include "game/ui/video/EnableObjectOnVideoFrame.h"
#include "game/ui/video/ResetVideoOnDisable.h"
#include "game/ui/video/UIFillHolding.h"
#include "game/ui/video/UIRawImageVideoTexture.h"
#include "game/ui/video/UIWaitForVideoEnabledAndFinished.h"
#include "game/ui/video/UIWaitForVideoFrameReached.h"
#include "game/visitors/FilmTestKit.h"

namespace {

using engine::Node;

constexpr float kFrameTime = 1.0f / 60;

struct VideoWorld {
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Test");
  Node& film = world.createNode("film", nullptr, &scene);
  engine::VideoPlayer& player = film.addComponent<engine::VideoPlayer>();

  explicit VideoWorld(std::int64_t frames = 12) { player.film = film_test::tinyFilm(frames); }
  Node& node(const char* name) { return world.createNode(name, nullptr, &scene); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrameTime);
  }
  // A widget that fades in, held by the wait W on the same node.
  template <class W>
  std::pair<UIFadeInOnEnable*, W*> fadeWaitingWith() {
    Node& n = node("fade");
    n.setActive(false);
    n.addComponent<engine::ui::CanvasGroup>();
    auto& fade = n.addComponent<UIFadeInOnEnable>();
    auto& wait = n.addComponent<W>();
    wait.videoObject = &film;
    return {&fade, &wait};
  }
};

// The raw image shows the placeholder until the film is prepared, then the film's picture;
// with neither it is switched off.
TEST(VideoHelpers, TheRawImageShowsThePlaceholderThenTheFilm) {
  struct Case {
    bool placeholder, prepared;
    bool enabled, showsPlaceholder;
  };
  for (const Case& c : {Case{true, false, true, true}, Case{false, false, false, false}, Case{true, true, true, false},
                        Case{false, true, true, false}}) {
    SCOPED_TRACE(::testing::Message() << "placeholder " << c.placeholder << " prepared " << c.prepared);
    VideoWorld w;
    Node& screen = w.node("screen");
    auto& raw = screen.addComponent<engine::ui::RawImage>();
    auto& texture = w.film.addComponent<UIRawImageVideoTexture>();
    texture.imageObj = &screen;
    auto placeholder = std::make_shared<engine::render::Image>();
    if (c.placeholder) texture.placeholderTexture = placeholder;
    if (c.prepared) w.player.prepare();
    w.frames(2);
    EXPECT_EQ(raw.enabled(), c.enabled);
    const engine::render::Image* shown = raw.source ? raw.source->picture() : nullptr;
    EXPECT_EQ(shown == placeholder.get(), c.showsPlaceholder);
    if (c.prepared) {
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->width(), 8);
    }
  }
}

TEST(VideoHelpers, WaitingForTheFilmToBeShownAndToStop) {
  VideoWorld w;
  auto [fade, wait] = w.fadeWaitingWith<UIWaitForVideoEnabledAndFinished>();
  w.film.setActive(false);
  fade->node().setActive(true);
  w.frames(3);
  EXPECT_TRUE(fade->fadeBlocked) << "the film's node is hidden";
  w.film.setActive(true);
  w.player.play();
  w.frames(3);
  EXPECT_TRUE(fade->fadeBlocked) << "playing";
  EXPECT_EQ(fade->node().getComponent<engine::ui::CanvasGroup>()->alpha, 0);
  w.frames(30);
  EXPECT_FALSE(fade->fadeBlocked) << "shown and stopped";
}

// Enabled before the film starts, the fade waits for the frame; a film that stops earlier
// after having played lets it go then.
TEST(VideoHelpers, WaitingForAFrameOrForAnEarlyStop) {
  struct Case {
    const char* what;
    std::int32_t frame;
    int pauseAfter;  // game frames of playing before a pause; 0: never paused
    int blockedUntil;  // the game frame the fade is let go (of 40)
  };
  // Two game frames a film frame, the first two to prepare and start.
  for (const Case& c : {Case{"frame reached", 5, 0, 12}, Case{"stopped early", 10, 8, 9}}) {
    SCOPED_TRACE(c.what);
    VideoWorld w(40);
    auto [fade, wait] = w.fadeWaitingWith<UIWaitForVideoFrameReached>();
    wait->frame = c.frame;
    fade->node().setActive(true);
    w.frames(4);
    EXPECT_TRUE(fade->fadeBlocked) << "not started";
    w.player.play();
    int released = -1;
    for (int i = 1; i <= 40 && released < 0; ++i) {
      if (i == c.pauseAfter) w.player.pause();
      w.frames(1);
      if (!fade->fadeBlocked) released = i;
    }
    EXPECT_NEAR(released, c.blockedUntil, 1);
  }
}

// The target is shown at the frame, and again while the film stays past it.
TEST(VideoHelpers, AnObjectIsShownAtItsFrameAndAgainWhenHidden) {
  VideoWorld w(30);
  Node& target = w.node("target");
  target.setActive(false);
  auto& shower = w.node("shower").addComponent<EnableObjectOnVideoFrame>();
  shower.videoObject = &w.film;
  shower.targetObject = &target;
  shower.frame = 6;
  w.player.play();
  w.frames(10);
  EXPECT_FALSE(target.activeSelf());
  w.frames(6);
  EXPECT_TRUE(target.activeSelf());
  target.setActive(false);
  w.frames(1);
  EXPECT_TRUE(target.activeSelf());
  EXPECT_EQ(EnableObjectOnVideoFrame{}.frame, 1400);
}

TEST(VideoHelpers, AHiddenFilmStartsFromTheBeginningNextTime) {
  VideoWorld w(30);
  w.film.addComponent<ResetVideoOnDisable>();
  w.player.play();
  w.frames(20);
  ASSERT_GT(w.player.frame(), 0);
  w.film.setActive(false);
  EXPECT_EQ(w.player.frame(), 0);
  EXPECT_FALSE(w.player.isPrepared());
}

TEST(VideoHelpers, TheHoldFillFollowsTheHoldToSkip) {
  VideoWorld w;
  Node& holder = w.node("hold");
  auto& hold = holder.addComponent<UIHoldToSkipOutro>();
  Node& bar = w.node("bar");
  auto& image = bar.addComponent<engine::ui::Image>();
  bar.addComponent<UIFillHolding>().holdProgressObj = &holder;
  for (float p : {0.0f, 0.4f, 1.0f}) {
    hold.holdProgress = p;
    hold.setEnabled(false);  // keeps the value the test set
    w.frames(1);
    EXPECT_FLOAT_EQ(image.fillAmount(), p);
  }
}

// The fade waits while blocked, runs on unscaled time (so also in the pause), and hiding the
// node finishes it.
TEST(VideoHelpers, TheFadeInWaitsWhileBlockedAndRunsInThePause) {
  VideoWorld w;
  Node& n = w.node("fade");
  n.setActive(false);
  auto& group = n.addComponent<engine::ui::CanvasGroup>();
  auto& fade = n.addComponent<UIFadeInOnEnable>();
  fade.fadeBlocked = true;
  n.setActive(true);
  w.world.time().timeScale = 0;
  w.frames(30);
  EXPECT_EQ(group.alpha, 0);
  fade.fadeBlocked = false;
  w.frames(10);
  EXPECT_GT(group.alpha, 0);
  EXPECT_LT(group.alpha, 1);
  w.frames(20);
  EXPECT_FLOAT_EQ(group.alpha, 1);

  n.setActive(false);
  n.setActive(true);
  EXPECT_EQ(group.alpha, 0);
  w.frames(3);
  n.setActive(false);
  EXPECT_FLOAT_EQ(group.alpha, 1) << "hidden mid-fade: the fade jumps to its end";
}

}  // namespace
