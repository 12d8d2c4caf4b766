/*
 * Checks what the schedule does to the scene at chosen session counts, with one parameterised test
 * that runs once per entry of kRows. A run builds a ScheduleWorld whose stored count is the row's
 * count, steps two frames, then compares node visibility, the dog's triggers and two component
 * switches with the row. A callback in the row can add checks that fit none of these columns. Many
 * rows come in neighbouring pairs, such as 24 and 25 or 200 and 201, which pins a change to the
 * exact count where it happens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScheduleWorld.h"

using schedule_test::ScheduleWorld;
using schedule_test::Start;

namespace {

// What the scene looks like after a session resumed at `count` has run two frames with the
// dog resting in "stay" and every unlockable visitor on the roster.
struct Row {
  // Used both as the stored count the world starts from and as the count expected after the
  // frames.
  std::int64_t count;
  std::vector<std::string> shown = {};
  std::vector<std::string> hidden = {};
  std::vector<std::string> triggers = {};  // set on the dog
  std::vector<std::string> cleared = {};   // not set on the dog
  // Unlike the lists, where an empty one checks nothing, the two switches are compared for each
  // row, so a row that leaves them out still demands that both components are enabled.
  bool motionEnabled = true;          // the hukkin_02 component
  bool meltEnabled = true;            // the MeltCount component
  std::function<void(ScheduleWorld&)> more = {};
};

// GoogleTest finds this overload through the argument's type and uses it to describe the
// parameter, so a failing run names its count instead of dumping the bytes of the struct.
void PrintTo(const Row& row, std::ostream* os) { *os << "count " << row.count; }

class ScheduleTable : public testing::TestWithParam<Row> {};

TEST_P(ScheduleTable, ActivatesTriggersAndSwitchesAtTheCount) {
  const Row& row = GetParam();
  ScheduleWorld w(Start{.sessionCount = row.count, .mouse = true, .bird = true, .elephant = true});
  // Has to be set before the frames run. The row for count 3 expects it to be false afterwards,
  // which proves something only because it starts out true here.
  w.motion->hukkinEnable = true;  // as GameplayManager leaves it in an unpaused game
  w.frames(2);
  for (const std::string& name : row.shown) {
    // A missing node ends this run here, before the next line would dereference null.
    ASSERT_NE(w.named(name), nullptr) << name;
    EXPECT_TRUE(w.named(name)->activeSelf()) << name << " should be shown";
  }
  // The lookup is dereferenced without a null check, so a name listed as hidden has to belong to a
  // node that ScheduleWorld creates. The check reads the node's own flag, not that of its parents.
  for (const std::string& name : row.hidden) EXPECT_FALSE(w.named(name)->activeSelf()) << name << " should be hidden";
  for (const std::string& t : row.triggers) EXPECT_TRUE(w.dogAnim->isTriggerSet(t)) << t;
  for (const std::string& t : row.cleared) EXPECT_FALSE(w.dogAnim->isTriggerSet(t)) << t;
  EXPECT_EQ(w.motion->enabled(), row.motionEnabled);
  EXPECT_EQ(w.melt->enabled(), row.meltEnabled);
  // The dog rests in a state without a counting hook, so the two frames must leave the count where
  // it started.
  EXPECT_EQ(w.count(), row.count);
  if (row.more) row.more(w);
}

const Row kRows[] = {
    {.count = 2, .hidden = {"game_mouse", "game_girl"}},
    {.count = 3, .shown = {"game_mouse"}, .more = [](ScheduleWorld& w) {
       // The test body switched this on before the first frame, so false here means it was taken
       // away during the two frames.
       EXPECT_FALSE(w.motion->hukkinEnable) << "the mouse takes the button while it climbs on";
       EXPECT_TRUE(w.logged("マウス登場_処理開始"));
     }},
    {.count = 8, .hidden = {"game_girl"}, .more = [](ScheduleWorld& w) { EXPECT_TRUE(w.melt->meltCountEnable); }},
    {.count = 9, .shown = {"game_girl"}, .cleared = {"girl_hukkin_on"}},
    {.count = 10, .shown = {"game_girl"}, .triggers = {"girl_hukkin_on", "girl_loop_continue"}},
    {.count = 19, .cleared = {"go_ha"}, .more = [](ScheduleWorld& w) { EXPECT_TRUE(w.schedule->finishedClapping); }},
    {.count = 20,
     .shown = {"game_ashika_add1"},
     .hidden = {"game_ashika"},
     .motionEnabled = false,
     .meltEnabled = false},
    {.count = 21, .shown = {"game_ashika"}, .hidden = {"game_ashika_add1"}, .more = [](ScheduleWorld& w) {
       // The count before shows game_ashika_add1 in place of the seal, so this row checks the
       // hand-over: the seal is visible, at its resting place and already in its later state.
       EXPECT_EQ(w.seal->position(), (engine::Vec3{2.17f, 0.066f, 0}));
       EXPECT_EQ(ScheduleWorld::animOf(w.seal)->currentStateName(), "game_ashika 1");
     }},
    {.count = 24, .hidden = {"game_bird"}},
    {.count = 25, .shown = {"game_bird"}, .more = [](ScheduleWorld& w) {
       EXPECT_EQ(ScheduleWorld::animOf(w.bird)->currentStateName(), "bird_0_enter");
       EXPECT_FALSE(w.schedule->bird_functionBool);
     }},
    {.count = 44, .more = [](ScheduleWorld& w) { EXPECT_TRUE(w.schedule->finishedClapping); }},
    {.count = 45, .more = [](ScheduleWorld& w) { EXPECT_FALSE(w.schedule->finishedClapping); }},
    {.count = 50, .hidden = {"game_bear_01"}, .triggers = {"go_ha", "bear_on"}},
    {.count = 51, .shown = {"game_bear_01"}, .cleared = {"go_ha", "bear_on"}},
    {.count = 65, .shown = {"game_hitsuji_addA_01", "game_hitsuji_addB_01"}},
    {.count = 66, .shown = {"game_hitsuji_addB_01"}, .hidden = {"game_hitsuji_addA_01"}, .more = [](ScheduleWorld& w) {
       EXPECT_EQ(w.sheepB->position(), (engine::Vec3{-5.3f, -1.39f, 0}));
       EXPECT_EQ(ScheduleWorld::animOf(w.sheepB)->currentStateName(), "game_hitsuji_stay");
     }},
    {.count = 69, .hidden = {"game_elephant"}},
    {.count = 70, .shown = {"game_elephant"}},
    {.count = 115, .shown = {"game_elephant"}},
    {.count = 99, .hidden = {"game_100_movie", "game_newdogs"}},
    {.count = 100,
     .shown = {"game_100_movie"},
     .hidden = {"game_newdogs"},
     .motionEnabled = false,
     .meltEnabled = false,
     .more = [](ScheduleWorld& w) { EXPECT_FALSE(w.schedule->bool_100); }},
    {.count = 101, .shown = {"game_newdogs"}, .hidden = {"game_100_movie"}},
    {.count = 130, .triggers = {"go_ha", "bear_on"}},
    {.count = 145, .shown = {"game_monkey_add"}, .hidden = {"game_monkey"}, .motionEnabled = false, .meltEnabled = false},
    {.count = 146, .shown = {"game_monkey"}, .hidden = {"game_monkey_add"}},
    {.count = 174, .hidden = {"game_turtle_add"}},
    {.count = 175, .shown = {"game_turtle_add"}},
    {.count = 200,
     .shown = {"game_200_movie"},
     .motionEnabled = false,
     .meltEnabled = false,
     .more = [](ScheduleWorld& w) {
       // Count 200 is the film alone: the order component is already on, while bool_automode is
       // still false and the dog still plays its ordinary "stay". The row for 201 expects the
       // automatic states instead.
       EXPECT_TRUE(w.orderAdjust->enabled());
       EXPECT_FALSE(w.buddha->enabled());
       EXPECT_EQ(ScheduleWorld::animOf(w.newdogs)->getFloat("speed_0"), 0);
       EXPECT_FALSE(w.schedule->bool_200);
       EXPECT_FALSE(w.schedule->bool_automode);
       EXPECT_EQ(w.dogAnim->currentStateName(), "stay");
     }},
    {.count = 201,
     .shown = {"game_elephant", "game_bird", "game_mouse"},
     .hidden = {"game_200_movie", "game_melt", "birdpoop1", "birdpoop2"},
     .motionEnabled = false,
     .more = [](ScheduleWorld& w) {
       // The MeltCount switch keeps its default of true in this row although game_melt is hidden:
       // the node is switched off, not the component's own flag.
       EXPECT_TRUE(w.schedule->bool_automode);
       EXPECT_TRUE(w.orderAdjust->enabled());
       EXPECT_EQ(w.dogAnim->currentStateName(), "stay_auto");
       EXPECT_EQ(w.otterAnim->currentStateName(), "game_otter_03_00");
       EXPECT_EQ(ScheduleWorld::animOf(w.girl)->currentStateName(), "game_girl_02_auto");
       EXPECT_EQ(ScheduleWorld::animOf(w.seal)->currentStateName(), "game_ashika 1");
       EXPECT_EQ(ScheduleWorld::animOf(w.bear)->currentStateName(), "game_bear_01_auto");
       EXPECT_EQ(ScheduleWorld::animOf(w.sheepB)->currentStateName(), "game_hitsuji_stay_auto");
       EXPECT_EQ(ScheduleWorld::animOf(w.elephant)->currentStateName(), "elephant_0_enter_auto");
       EXPECT_EQ(ScheduleWorld::animOf(w.bird)->currentStateName(), "bird_0_enter");
       EXPECT_EQ(ScheduleWorld::animOf(w.mouse)->currentStateName(), "game_mouse_1_loop");
       EXPECT_TRUE(w.monkey->autoMode);
       EXPECT_TRUE(w.bird->getComponent<bird_controller>()->bird_autoMode);
       auto* mouse = w.mouse->getComponent<mouse_controller>();
       EXPECT_TRUE(mouse->mouse_autoMode);
       EXPECT_TRUE(mouse->hukkin_1);
       // Reads the flag of game_turtle_01 itself, which ScheduleWorld creates switched off under a
       // parent that is on.
       EXPECT_FALSE(w.turtle->node().activeSelf()) << "the turtle has not dropped in yet";
       // Start has no field for the dwarf, so a session built from it cannot bring him in, even
       // with the other three on the roster.
       EXPECT_FALSE(w.dwarf->autoMode) << "the dwarf is not on this session's roster";
     }},
};

// ValuesIn copies the rows, and the generated tests are numbered by position, so inserting a row
// shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Counts, ScheduleTable, testing::ValuesIn(kRows));

}  // namespace
