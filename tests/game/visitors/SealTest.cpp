/*
 * Plays the main scene frame by frame with the button held or let go, and checks the two stages of
 * the seal's visit. SlideWorld reaches the slide through a real sit-up from 19 to 20, and
 * slideToTheEnd carries it on until its node is hidden, when the dog gets the button back and the
 * main seal is shown. The main seal's own tests resume at 20 and switch its node on by hand, so
 * they don't depend on the slide. The last test resumes at 40, where no swim takes place.
 */
#include <gtest/gtest.h>

#include "game/visitors/ashika_add1_controller.h"
#include "game/visitors/ashika_controller.h"
#include "VisitorWorld.h"

namespace {

using visitor_test::VisitorWorld;

// At 20, the dog resting: the slide's node is shown and the button is the seal's.
struct SlideWorld : VisitorWorld {
  // Starting at 19 makes the twentieth sit-up happen in play. The checks are EXPECT because
  // gtest's ASSERT macros cannot be used in a constructor, so a failed step is reported but the
  // test body still runs.
  SlideWorld() : VisitorWorld(19) {
    EXPECT_TRUE(sitUp());
    EXPECT_TRUE(until([&] { return slideNode().activeSelf(); }, false, 2));
  }
  engine::Node& slideNode() const { return node("game_ashika_add1"); }
  ashika_add1_controller& slide() const { return component<ashika_add1_controller>("game_ashika_add1"); }
  // Holds, letting go `releases` times for a moment along the way, until the slide has ended.
  bool slideToTheEnd(int releases) {
    // Only held frames count towards the 40 seconds; the half seconds of letting go come on top.
    // With `releases` at 1, the first frame that finds x below 3 lets go for 0.5 s, the counter
    // drops to 0, and the button then stays down to the end.
    for (float t = 0; t < 40; t += visitor_test::kFrameTime) {
      const bool letGo = releases > 0 && slideNode().position().x < 3;
      if (letGo) {
        frames(0.5f, false);
        --releases;
      }
      frame(true);
      if (!slideNode().activeSelf()) return true;
    }
    return false;
  }
};

TEST(Seal, TheSlideEndsPastMinusNineAndGivesTheButtonBackEarningSealSlideOnlyWithoutARelease) {
  struct Case {
    const char* name;
    bool releaseFirst;  // a release before the first press
    int releases;       // releases along the way
    bool earned;
  };
  const Case cases[] = {{"held through", false, 0, true},
                        {"released once on the way", false, 1, false},
                        {"released before the first press", true, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlideWorld w;
    EXPECT_FALSE(w.dogHasTheButton());
    EXPECT_FALSE(w.meltCountRuns());
    if (c.releaseFirst) {
      w.frame(true);
      w.frame(false);
    }
    ASSERT_TRUE(w.slideToTheEnd(c.releases));
    EXPECT_EQ(w.slide().noReleasingButton, c.earned);
    // The node is already hidden here, but its position can still be read and shows where the
    // slide stopped.
    EXPECT_LT(w.slideNode().position().x, ashika_add1_controller::kEndX);
    EXPECT_TRUE(w.dogHasTheButton());
    EXPECT_TRUE(w.meltCountRuns());
    EXPECT_TRUE(w.node("game_ashika").activeSelf()) << "the main seal comes in";
    EXPECT_FALSE(w.source(SoundEvent::ashika_loop_up).isPlaying()) << "the slide's loop stops with it";
    // The long hold belonged to the slide, so the dog's count must not have moved.
    EXPECT_EQ(w.count(), 20);
    // The button is still down from the slide; this frame lets it up so that sitUp begins with a
    // new press.
    w.frame(false);
    EXPECT_TRUE(w.sitUp());
    EXPECT_EQ(w.count(), 21);
    EXPECT_FALSE(w.slideNode().activeSelf());
  }
}

TEST(Seal, AReleaseHaltsTheSlideWhereItIsAndFadesItsLoopOutThenTheNextPressGoesOn) {
  SlideWorld w;
  ASSERT_TRUE(w.until([&] { return w.slideNode().position().x < 6; }, true, 10));
  w.frame(false);
  // Read after the frame that sees the release, so whatever that frame does to the position is not
  // taken for drifting.
  const float haltedAt = w.slideNode().position().x;
  w.frames(0.7f, false);
  EXPECT_FLOAT_EQ(w.slideNode().position().x, haltedAt);
  EXPECT_EQ(w.source(SoundEvent::ashika_loop_up).volume, 0) << "faded out in 0.5 s";
  EXPECT_TRUE(w.source(SoundEvent::ashika_loop_up).isPaused());
  w.frames(1, true);
  EXPECT_LT(w.slideNode().position().x, haltedAt);
  EXPECT_GT(w.source(SoundEvent::ashika_loop_up).volume, 0);
}

// Shown by the slide's end, right of its place: it swims only while the button is held.
TEST(Seal, TheMainSealSwimsToItsPlaceOnlyWhileHeldThenIsReadyAtTheDogsLandingAndBringsTheDwarf) {
  VisitorWorld w(20, {CharacterType::Dwarf});
  auto& seal = w.component<ashika_controller>("game_ashika");
  engine::Node& sealNode = w.node("game_ashika");
  w.node("game_ashika").setActive(true);
  const float start = sealNode.position().x;
  // Guards the test's premise: the seal must start to the right of its place, or the swim below
  // would be over before it began.
  ASSERT_GT(start, ashika_controller::kPlaceX);
  // Gives the seal time to settle before the position is taken, so the next second compares two
  // moments of rest.
  w.frames(1.5f, false);
  const float stopped = sealNode.position().x;
  w.frames(1, false);
  EXPECT_FLOAT_EQ(sealNode.position().x, stopped) << "no swimming without the button";
  ASSERT_TRUE(w.until([&] { return sealNode.position().x < ashika_controller::kPlaceX; }, true, 20));
  ASSERT_TRUE(seal.dwarf_bool) << "the roster's dwarf";
  EXPECT_FALSE(w.node("game_dwarf").activeSelf()) << "not before the dog lands";
  EXPECT_FALSE(seal.ashika_getReady);
  ASSERT_TRUE(w.until([&] { return w.dogState() == "hukkin_off_honban_2_end"; }, false, 10));
  // The wait ends on the frame in which the dog's landing state first shows; one more frame lets
  // the seal respond to it.
  w.frame(false);
  EXPECT_TRUE(seal.ashika_getReady);
  EXPECT_TRUE(w.node("game_dwarf").activeSelf());
  EXPECT_FALSE(seal.dwarf_bool);
  EXPECT_TRUE(w.until([&] { return w.state("game_ashika") == "game_ashika 1"; }, false, 5));
  // In place it rears up with the dog's next sit-up.
  EXPECT_TRUE(w.until([&] { return w.state("game_ashika") == "game_ashika 2"; }, true, 5));
}

TEST(Seal, AZoomRequestHaltsTheSwimAndStopsItsLoopAtOnce) {
  VisitorWorld w(20);
  engine::Node& sealNode = w.node("game_ashika");
  sealNode.setActive(true);
  w.frames(1, true);
  ASSERT_TRUE(w.source(SoundEvent::ashika_loop).isPlaying());
  w.component<ashika_controller>("game_ashika").zoom_bool = true;
  w.frame(true);
  EXPECT_FALSE(w.source(SoundEvent::ashika_loop).isPlaying());
  // The position is taken after the frame that handles the request, and the button stays down
  // afterwards, so only the request can be what holds the seal still.
  const float halted = sealNode.position().x;
  w.frames(0.5f, true);
  EXPECT_FLOAT_EQ(sealNode.position().x, halted);
}

// Past 20 without a slide, the schedule places the seal at once and it never swims.
TEST(Seal, AboveTwentyTheSealIsSimplyInPlaceAndSilent) {
  VisitorWorld w(40);
  w.frames(1, true);
  EXPECT_TRUE(w.node("game_ashika").activeSelf());
  EXPECT_FALSE(w.node("game_ashika_add1").activeSelf());
  EXPECT_NEAR(w.node("game_ashika").position().x, 2.17f, 1e-4f);
  EXPECT_FALSE(w.source(SoundEvent::ashika_loop).isPlaying());
}

}  // namespace
