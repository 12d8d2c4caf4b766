// The committed dog graph, loaded strictly with the game's hook classes, played by the real
// motion rules.
#include <algorithm>
#include <map>
#include <set>

#include "MotionTestKit.h"
#include "game/play/visibleCount.h"
#include "game/play/girl_stay_counter.h"
#include "game/visitors/visibleCount_auto.h"

namespace motion_test {
namespace {

// Checks the committed graph in two ways. The first tests read its states, hooks and transitions
// as data: the names other code relies on exist, a counting hook sits on one state, and no state
// is cut off. The later ones play the graph in a MotionWorld, where button and rules set triggers
// and speed, the graph's transitions answer them, and the counting hooks record the sit-ups. Those
// tests measure in frames of a sixtieth of a second, mostly through holdUntil, and their limits
// leave room for retiming clips without changing what the player feels.
const engine::AnimationGraph& realGraph(MotionWorld& m) { return *m.graph; }

// The states other parts of the game name or play on the dog, beyond the motion rules' own.
const char* kScheduleStates[] = {"hukkin_ha", "hukkin_ha_ke1", "hukkin_ha_ke2", "game_bear_igaguri_01",
                                 "game_bear_igaguri_02_ke1", "game_bear_igaguri_03_ke2", "game_girl_hukkin_01 0",
                                 "game_girl_hukkin_01_ke2 0", "hukkin_off 0", "game_dog_ke1_hukkin_off_2 0",
                                 "game_dog_ke2_hukkin_off_2 0", "stay_auto 0", "hukkin_ele_loop_auto",
                                 "hukkin_ele_exit_auto", "hukkin_GoToVision", "hukkin_GoToVision_ke2",
                                 "hukkin_off_2_go_bark", "game_dog_bark_ke1", "game_dog_ke2-0_rev",
                                 "game_dog_ke1-0_rev", "game_melt_2_autoMode", "hukkin_off_honban_2_end_auto_water",
                                 "game_bear_igaguri_01_auto", "game_girl_hukkin_01_yuka_ke1", "game_dog_ke2_stay_2"};

TEST(DogGraph, HoldsEveryStateTheRulesNameInEachLook) {
  MotionWorld m(DogGraph::Real);
  // findState gives an index, and a negative one means the name is missing. The expectations do
  // not stop the test, so a single run lists all the missing names.
  for (std::string_view name : namedDogStates()) EXPECT_GE(realGraph(m).findState(name), 0) << name;
  for (const char* name : kScheduleStates) EXPECT_GE(realGraph(m).findState(name), 0) << name;
}

TEST(DogGraph, CarriesEachCountingHookOnExactlyOneState) {
  MotionWorld m(DogGraph::Real);
  // Turns the graph around, from the hooks of a state to the states that carry a hook. A hook
  // listed twice on the same state would appear twice here and fail as well.
  std::map<std::string, std::vector<std::string>> carriers;
  for (const auto& state : realGraph(m).states())
    for (const auto& hook : state.hooks) carriers[hook.className].push_back(state.name);
  const std::pair<const char*, const char*> expected[] = {
      {"visibleCount", "hukkin_honban_2-2"},
      {"visibleCount_ke1", "game_dog_ke1_honban_2-2"},
      {"visibleCount_ke2", "game_dog_ke2_honban_2-2"},
      {"visibleCount_auto", "hukkin_honban_2-2_auto"},
      {"girl_stay_counter", "game_girl_hukkin_03"},
      {"girl_stay_counter_ke1", "game_girl_hukkin_03_ke1"},
      {"girl_stay_counter_ke2", "game_girl_hukkin_03_ke2"},
  };
  // A hook that no state carries gets an empty list from operator[], so it fails the comparison
  // with its name shown.
  for (const auto& [hook, state] : expected) EXPECT_EQ(carriers[hook], std::vector<std::string>{state}) << hook;
}

// Every state can be reached from the entry, or from a state some rule plays directly.
TEST(DogGraph, LeavesNoStateUnreachable) {
  MotionWorld m(DogGraph::Real);
  const auto& g = realGraph(m);
  // The search starts from the entry and from the states that are played by name, since no
  // transition needs to lead to those.
  std::vector<int> todo{g.entryState()};
  for (const char* played : {"stay_auto", "hukkin_GoToVision", "hukkin_GoToVision_ke1", "hukkin_GoToVision_ke2",
                             "hukkin_off_2_go_bark", "game_dog_ke1_hukkin_off_2_go_bark",
                             "game_dog_ke2_hukkin_off_2_go_bark", "game_melt_2", "game_dog_ke2-0_rev",
                             "hukkin_honban_add_2_2", "hukkin_honban_add_2_ke1 0", "hukkin_honban_add_2_ke2 0",
                             "hukkin_honban_add_3 0", "hukkin_honban_add_3_ke1 0", "hukkin_honban_add_3_ke2 0",
                             "hukkin_honban_2-1_ele_transition", "game_dog_ke1_ele_transition",
                             "game_dog_ke2_ele_transition", "hukkin_honban_2-1_ele_transition_auto",
                             "game_girl_hukkin_03_loop", "game_girl_hukkin_03_ke1_loop", "game_girl_hukkin_03_ke2_loop"})
    todo.push_back(g.findState(played));
  // The starting states count as seen from the beginning, so a transition back to one of them does
  // not queue it again.
  std::set<int> seen(todo.begin(), todo.end());
  while (!todo.empty()) {
    const int s = todo.back();
    todo.pop_back();
    // Conditions are ignored: this shows that a path exists, not that its triggers are ever set. A
    // transition from any state applies whichever state is being expanded, and insert() refuses a
    // state already seen, which lets the search end on a graph full of cycles.
    for (const auto& t : g.transitions())
      if ((t.from == s || t.from == engine::AnimationGraph::kAnyState) && seen.insert(t.to).second) todo.push_back(t.to);
  }
  for (std::size_t i = 0; i < g.states().size(); ++i)
    EXPECT_TRUE(seen.count(static_cast<int>(i))) << g.states()[i].name << " is never reached";
}

// Holds until the dog is in `state` or `limit` frames have passed; returns the frames run.
int holdUntil(MotionWorld& m, std::string_view state, int limit, bool held = true) {
  // The button keeps this setting after the return, so a following frame() goes on holding or
  // releasing.
  m.hold(held);
  // The check comes after the frame, so at least one frame runs even if the dog is already in the
  // state.
  for (int i = 1; i <= limit; ++i) {
    m.frame();
    if (m.animator->isInState(state)) return i;
  }
  // One more than the limit stands for never arriving, so callers test for arrival by comparing
  // the result with the limit they passed.
  return limit + 1;
}

TEST(DogGraph, AHeldButtonMakesAFullSitUpInAboutASecond) {
  MotionWorld m(DogGraph::Real);
  const int toTop = holdUntil(m, "hukkin_honban_2-2", 60);
  // 40 frames at 60 a second are two thirds of a second; a dog that never got there would give 61
  // and fail here too.
  EXPECT_LE(toTop, 40) << "the top within two thirds of a second";
  EXPECT_EQ(m.animator->getBehaviour<visibleCount>()->visible_count, 1);
  const int toStay = holdUntil(m, "stay", 60, false);
  EXPECT_LE(toTop + toStay, 84) << "back on the mat within about a second and a half";
  // Half a second of rest shows that the sit-up is not counted again after the return.
  m.frame(30);
  EXPECT_EQ(m.animator->getBehaviour<visibleCount>()->visible_count, 1);
  for (const std::string& s : m.takeOneShots()) EXPECT_NE(s, "hukkin_yuka 0.5") << "no half sit-up floor sound";
}

TEST(DogGraph, AHalfSitUpSinksBackWithOneFloorSoundAndAShortOneWithNone) {
  struct Case {
    float releaseAt;
    int floorSounds;
  };
  // The rise has to get far enough to count as a half sit-up: let go at 0.3 it earns the floor
  // sound, at 0.1 it does not.
  for (const Case c : {Case{0.3f, 1}, Case{0.1f, 0}}) {
    SCOPED_TRACE(c.releaseAt);
    MotionWorld m(DogGraph::Real);
    m.hold(true);
    while (!(m.animator->isInState("hukkin_honban_2-1") && m.animator->normalizedTime() >= c.releaseAt)) m.frame();
    m.takeOneShots();
    EXPECT_EQ(holdUntil(m, "stay", 120, false) <= 120, true);
    // A further second in the stay would bring out a floor sound that repeats.
    m.frame(60);
    const auto sounds = m.takeOneShots();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "hukkin_yuka 0.5"), c.floorSounds);
    EXPECT_EQ(m.animator->getBehaviour<visibleCount>()->visible_count, 0);
  }
}

// The top is asked for from 0.4 on but taken further up the rise, so a rise can still be let
// go in between: it sinks back without counting and takes the request along, which would
// otherwise lift a later rise that no rule sent to the top.
TEST(DogGraph, ARiseLetGoAfterTheTopWasAskedForSinksBackAndForgetsTheRequest) {
  MotionWorld m(DogGraph::Real);
  // 0.5 lies after the 0.4 at which the rules ask for the top and before the point where the graph
  // takes that request.
  auto halfWayUp = [&m] { return m.animator->isInState("hukkin_honban_2-1") && m.animator->normalizedTime() >= 0.5f; };
  m.hold(true);
  for (int i = 0; i < 60 && !halfWayUp(); ++i) m.frame();
  ASSERT_TRUE(halfWayUp()) << "the rise goes on past the request for the top";
  // The trigger being still set shows that no transition has used it up yet.
  ASSERT_TRUE(m.animator->isTriggerSet("go_hukkin2-2"));
  EXPECT_LE(holdUntil(m, "stay", 120, false), 120);
  EXPECT_FALSE(m.animator->isTriggerSet("go_hukkin2-2"));
  EXPECT_EQ(m.animator->getBehaviour<visibleCount>()->visible_count, 0);
}

TEST(DogGraph, AHeavySitUpReachesTheTopSlowlyAndRestsPanting) {
  MotionWorld m(DogGraph::Real);
  // At 47 a held button starts a heavy sit-up, but the plain stay does not turn to panting by
  // itself as it would at 48, so the dog begins from the ordinary stay.
  GameSession::currentScore(47);
  const int toTop = holdUntil(m, "hukkin_honban_2-2", 240);
  EXPECT_LE(toTop, 240);
  EXPECT_GT(toTop, 60) << "heavier than a normal one";
  EXPECT_TRUE(m.motion->omomi_state);
  EXPECT_LE(holdUntil(m, "hukkin_ha_stay", 120, false), 120);
}

TEST(DogGraph, HoldingAtTheTopLeadsThroughHoldPhasesTwoAndThree) {
  MotionWorld m(DogGraph::Real);
  ASSERT_LE(holdUntil(m, "hukkin_honban_2-2", 60), 60);
  // The rules ask for phase two after more than 3 seconds at the top and for phase three after
  // more than 5 in phase two. Each limit adds one second for the graph to follow.
  EXPECT_LE(holdUntil(m, "hukkin_honban_add_2", 4 * 60), 4 * 60);
  EXPECT_LE(holdUntil(m, "hukkin_honban_add_3", 6 * 60), 6 * 60);
  m.hold(false);
  EXPECT_LE(holdUntil(m, "hukkin_honban_add_2_2", 3 * 60, false), 3 * 60);
}

TEST(DogGraph, TheAutomaticLoopCountsItsSitUpsAndDrinksWhenTold) {
  MotionWorld m(DogGraph::Real);
  // With the rules disabled the graph has to run the automatic loop by itself.
  m.motion->setEnabled(false);
  m.animator->play("stay_auto");
  m.frame(10 * 60);
  const int sitUps = m.animator->getBehaviour<visibleCount_auto>()->visible_count_auto;
  // Three to five sit-ups in ten seconds is one every two to a little over three seconds.
  EXPECT_GE(sitUps, 3);
  EXPECT_LE(sitUps, 5) << "a human rhythm, not a blur";
  m.animator->setTrigger("hukkin_auto_water");
  EXPECT_LE(holdUntil(m, "hukkin_off_honban_2_end_auto_water", 4 * 60, false), 4 * 60);
  // Unlike the trigger for the water, this bool stays set until it is cleared, which keeps the dog
  // in the elephant loop until the test lets it go below.
  m.animator->setBool("elephant_auto", true);
  EXPECT_LE(holdUntil(m, "hukkin_ele_loop_auto", 8 * 60, false), 8 * 60);
  m.animator->setBool("elephant_auto", false);
  EXPECT_LE(holdUntil(m, "hukkin_off_2_auto", 2 * 60, false), 2 * 60);
}

TEST(DogGraph, AJointSitUpWithTheGirlCountsOnceOnItsWayToTheTop) {
  MotionWorld m(DogGraph::Real);
  // The kit's dog has no visitor schedule, so the test sets the girl triggers itself, at the
  // points where the schedule would.
  m.animator->setTrigger("girl_hukkin_on");
  EXPECT_LE(holdUntil(m, "game_girl_hukkin_stay", 60, false), 60);
  EXPECT_LE(holdUntil(m, "game_girl_hukkin_03_loop", 120), 120);
  // The loop comes after the state that carries the counter, so the sit-up has already been
  // counted by the time the dog is in the loop.
  EXPECT_EQ(m.animator->getBehaviour<girl_stay_counter>()->girl_stay_count_visible, 1);
  m.hold(false);
  m.animator->setTrigger("girl_loop_continue");  // the schedule's answer to the release
  EXPECT_LE(holdUntil(m, "game_girl_hukkin_stay", 120, false), 120);
  m.animator->setTrigger("girl_hukkin_off_2");  // the window has closed
  EXPECT_LE(holdUntil(m, "stay", 120, false), 120);
}

}  // namespace
}  // namespace motion_test
