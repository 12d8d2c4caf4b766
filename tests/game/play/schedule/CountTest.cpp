#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ScheduleWorld.h"
#include "game/play/girl_stay_counter.h"
#include "game/visitors/visibleCount_auto.h"

using schedule_test::ScheduleWorld;
using schedule_test::Start;

namespace {

// Each counting state adds one when it is entered; the otter's slaps and its pull score (rounded
// up) add to the count; the session's stored count is the base.
TEST(Count, SumsEveryHookTheOtterAndTheStoredStart) {
  ScheduleWorld w(Start{.sessionCount = 40});
  w.frames();
  EXPECT_EQ(w.count(), 40);
  const char* counting[] = {"hukkin_honban_2-2",      "game_dog_ke1_honban_2-2", "game_dog_ke2_honban_2-2",
                            "hukkin_honban_2-2_auto", "game_girl_hukkin_03",     "game_girl_hukkin_03_ke1",
                            "game_girl_hukkin_03_ke2"};
  std::int64_t expected = 40;
  for (const char* state : counting) {
    w.dogTo(state);
    w.dogTo("stay");
    w.frames();
    EXPECT_EQ(w.count(), ++expected) << state;
  }
  w.otterPulls->cumulativePullCount = 2.25;  // counts as 3
  w.otterSlaps->slapCount = 5;
  w.frames();
  EXPECT_EQ(w.count(), expected + 3 + 5);
}

TEST(Count, AGirlStateEnteredAndLeftThriceScoresThreeAndCountsSixOnItsHook) {
  ScheduleWorld w;
  for (int i = 0; i < 3; ++i) {
    w.dogTo("game_girl_hukkin_03");
    w.dogTo("stay");
  }
  w.frames();
  EXPECT_EQ(w.count(), 3);
  EXPECT_EQ(w.dogAnim->getBehaviour<girl_stay_counter>()->girl_stay_count, 6);
}

TEST(Count, TwoOtterSlapStatesScoreTwoWithoutTheDogMoving) {
  ScheduleWorld w;
  w.otterAnim->play("game_otter_04", 0, 0);
  w.frames();
  w.otterAnim->play("game_otter_06", 0, 0);
  w.frames(2);
  EXPECT_EQ(w.otterSlaps->slapCount, 2);
  EXPECT_EQ(w.count(), 2);
  EXPECT_EQ(w.dogAnim->currentStateName(), "stay");
}

// The hook counters add up as 32-bit integers, the otter and the stored start as 64-bit ones.
TEST(Count, HookCountersWrapAsThirtyTwoBitsWhileTheStartDoesNot) {
  ScheduleWorld w(Start{.sessionCount = std::int64_t{1} << 40});
  w.schedule->bool_automode = true;  // keeps the dog where the test puts it
  auto* automatic = w.dogAnim->getBehaviour<visibleCount_auto>();
  automatic->visible_count_auto = 0x7fffffff;
  w.dogTo("game_girl_hukkin_03");
  w.frames();
  EXPECT_EQ(w.count(), (std::int64_t{1} << 40) + INT32_MIN);
}

TEST(Count, EveryChangeOfTheWrittenCountIsTracedOnce) {
  const std::string path = testing::TempDir() + "schedule_count_trace.jsonl";
  {
    ScheduleWorld w(Start{.sessionCount = 7});
    ASSERT_TRUE(w.world.trace().open(path));
    w.frames(3);  // 7 is already stored: no change
    w.setCount(8);
    w.frames(3);
    w.setCount(10);
    w.world.trace().close();
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> counts;
  std::string line;
  while (std::getline(text, line))
    if (line.find("\"ev\":\"count\"") != std::string::npos) counts.push_back(line.substr(line.find("\"value\"")));
  EXPECT_EQ(counts, (std::vector<std::string>{"\"value\":8}", "\"value\":10}"}));
}

// Every third automatic sit-up asks for water, and the schedule starts the next three.
TEST(Count, EveryThirdAutomaticSitUpSetsTheWaterTrigger) {
  ScheduleWorld w;
  for (int situp = 1; situp <= 6; ++situp) {
    w.dogTo("hukkin_honban_2-2_auto");
    EXPECT_EQ(w.dogAnim->isTriggerSet("hukkin_auto_water"), false) << situp;
    w.frames();  // the schedule sees the third one in its next frame
    EXPECT_EQ(w.dogAnim->isTriggerSet("hukkin_auto_water"), situp % 3 == 0) << situp;
    EXPECT_EQ(w.schedule->AutoWaterCount, situp % 3) << situp;
    w.dogAnim->resetTrigger("hukkin_auto_water");
    w.dogTo("stay_auto");
  }
}

// The automatic sit-up also tells the automatic monkey, when the monkeys are on stage.
TEST(Count, AnAutomaticSitUpTellsTheMonkeyOnStage) {
  ScheduleWorld w;
  w.dogTo("hukkin_honban_2-2_auto");
  EXPECT_FALSE(w.monkey->hukkin_bool) << "the monkeys' node is hidden: there is no monkey to find";
  w.monkeys->setActive(true);
  w.dogTo("stay_auto");
  w.dogTo("hukkin_honban_2-2_auto");
  EXPECT_TRUE(w.monkey->hukkin_bool);
}

}  // namespace
