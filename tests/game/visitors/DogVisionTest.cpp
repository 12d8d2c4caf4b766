#include <gtest/gtest.h>

#include <cmath>

#include "game/play/ScheduleStates.h"
#include "game/visitors/dogVision_controller.h"
#include "game/visitors/hitsuji_addB_controller.h"
#include "VisitorWorld.h"

namespace {

using visitor_test::kFrameTime;
using visitor_test::VisitorWorld;

// Held into the dog vision by the schedule: a hold of more than 3 s in hold phase 3.
struct VisionWorld : VisitorWorld {
  explicit VisionWorld(std::int64_t sessionCount, bool sheepB = true) : VisitorWorld(sessionCount) {
    frames(0.1f, false);  // the schedule shows the visitors of the count
    if (!sheepB) {
      // Sheep B still walking in, not exercising, when the vision begins.
      component<hitsuji_addB_controller>("game_hitsuji_addB_01").setEnabled(false);
      auto& sheep = animator("game_hitsuji_addB_01");
      sheep.play("game_hitsuji_addB_00");
      frame(false);
      sheep.setEnabled(false);
    }
    EXPECT_TRUE(until([&] { return root().activeSelf(); }, true, 20));
  }
  engine::Node& root() const { return node("dogVision_all"); }
  dogVision_controller& vision() const { return component<dogVision_controller>("dogVision_all"); }
  std::string_view view() const { return state("dogVision_all"); }
  // Rises to the top of the view and lets go there, as a person does, for `seconds`.
  bool riseAndLetGo(float seconds) {
    float t = 0;
    return until([&] { return !root().activeSelf() || (t += kFrameTime) > seconds; },
                 [&] { return std::fmod(t, 1.8f) < 1.5f; });
  }
  template <class Done, class Held>
  bool until(Done done, Held held, float seconds = 60) {
    for (float t = 0; t < seconds; t += kFrameTime) {
      frame(held());
      if (done()) return true;
    }
    return false;
  }
  using VisitorWorld::until;
};

TEST(DogVision, HoldingFromTheStartKeepsTheClockStillAndTheVisionOpen) {
  VisionWorld w(30);
  EXPECT_FALSE(w.dogHasTheButton());
  EXPECT_FLOAT_EQ(w.root().localEulerAngles.z, 13.5f) << "it starts tilted";
  w.frames(12, true);
  EXPECT_TRUE(w.root().activeSelf());
  EXPECT_EQ(w.vision().count, 0);
  // It trembles about its place and does not wander off.
  EXPECT_LT(w.root().localPosition.length(), 0.25f) << w.root().localPosition.x << ", " << w.root().localPosition.y;
}

TEST(DogVision, AfterSevenSecondsAReleaseAtTheTopOfTheViewLeavesItAndTheDogRestsOff) {
  VisionWorld w(30);
  w.frame(false);
  // A release while the view rests does not leave it, however long the vision has run.
  w.frames(8, false);
  EXPECT_TRUE(w.root().activeSelf());
  EXPECT_EQ(w.view(), "dogVision_sheep_in_stay");
  ASSERT_TRUE(w.riseAndLetGo(10));
  EXPECT_FALSE(w.root().activeSelf());
  EXPECT_TRUE(w.dogHasTheButton());
  EXPECT_TRUE(w.meltCountRuns());
  EXPECT_EQ(w.dogState(), dog::kOffRest[dog::kBase].name);
  EXPECT_EQ(w.vision().count, 0);
  EXPECT_FALSE(w.source(SoundEvent::dog_vision_breath_air_loop).isPlaying());
  EXPECT_TRUE(w.sitUp());
  EXPECT_EQ(w.count(), 32);
}

TEST(DogVision, AfterThirtySecondsThreeWithoutHoldingLeaveItWithTheDogAndSheepBAtRest) {
  VisionWorld w(90);
  ASSERT_TRUE(w.source(SoundEvent::dog_vision_breath_air_loop).isPlaying());
  w.frames(29.5f, false);
  EXPECT_TRUE(w.root().activeSelf());
  w.frames(0.3f, true);  // a short rise, not to the top; the no-input clock runs from 30 s
  EXPECT_TRUE(w.root().activeSelf());
  EXPECT_FALSE(w.until([&] { return !w.root().activeSelf(); }, false, 3.0f));
  EXPECT_TRUE(w.until([&] { return !w.root().activeSelf(); }, false, 0.5f));
  EXPECT_EQ(w.dogState(), "stay");
  EXPECT_EQ(w.state("game_hitsuji_addB_01"), "game_hitsuji_stay");
  EXPECT_FLOAT_EQ(w.animator("game_hitsuji_addB_01").getFloat("speed"), 0.2f) << "sheep B moves again";
}

// The figures in the view and the range whose "dogvision" the vision earns follow the count;
// between 65 and 99 both need sheep B exercising when the vision begins.
TEST(DogVision, TheFiguresAndTheAchievementsRangeFollowTheCount) {
  struct Case {
    std::int64_t count;
    bool sheepB;
    bool girl, sheep, others;
    int range;  // 1 to 4, 0 for none
  };
  const Case cases[] = {{5, false, false, false, false, 1},  {30, false, true, false, false, 2},
                        {90, false, true, false, false, 0},  {90, true, true, true, false, 3},
                        {110, true, true, true, true, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "count " << c.count << (c.sheepB ? " with sheep B" : ""));
    VisionWorld w(c.count, c.sheepB);
    w.frame(true);
    EXPECT_EQ(w.node("dogVision_girl").activeSelf(), c.girl);
    EXPECT_EQ(w.node("dogVision_sheep").activeSelf(), c.sheep);
    for (const char* figure : {"dogVision_dog", "dogVision_dogko", "dogVision_gorilla"})
      EXPECT_EQ(w.node(figure).activeSelf(), c.others) << figure;
    const dogVision_controller& v = w.vision();
    const bool ranges[] = {v.vision_1, v.vision_2, v.vision_3, v.vision_4};
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(ranges[r - 1], r == c.range) << "range " << r;
  }
}

// The view's own sit-up tilts it at the top and straightens it on a release.
TEST(DogVision, HoldingRisesAndTiltsTheViewAndReleasingStraightensIt) {
  VisionWorld w(30);
  w.frames(1, false);
  EXPECT_NEAR(w.root().localEulerAngles.z, 0, 1e-3f) << "a release straightens it";
  ASSERT_TRUE(w.until([&] { return w.animator("dogVision_all").normalizedTime() > 0.95f; }, true, 3));
  w.frames(0.5f, true);
  EXPECT_NEAR(w.root().localEulerAngles.z, 13.5f, 1e-3f);
  w.frames(0.6f, false);
  EXPECT_NEAR(w.root().localEulerAngles.z, 0, 1e-3f);
}

}  // namespace
