// The elephant episode, the long-hold phases and the girl sit-up timer, on the probe graph.
// Frames last a sixteenth of a second, which adds up exactly, so each threshold falls on a
// known frame.
#include <set>

#include "MotionTestKit.h"

namespace motion_test {
namespace {

// Runs the timed rules of hukkin_02 by counting frames: a test puts the dog in a state, replays a
// list of pressed frames, and checks one frame before and one frame after a limit. PhaseWorld adds
// an elephant and connects it to the rules, so that both sides of an episode can be read. Time is
// frames divided by 16, so 32 frames are 2 seconds, 48 are 3 and 80 are 5. The frame inside put()
// does not count towards the new state's time, because the rules see that state from the next
// frame on.
constexpr float kExactDt = 1.0f / 16;

struct PhaseWorld : MotionWorld {
  PhaseWorld() : MotionWorld(DogGraph::Probe, kExactDt) {
    elephant = &elephantNode.addComponent<engine::AnimationController>(
        engine::AnimationGraph::fromJson(elephantGraphJson(), engine::AnimationSystem::of(world).hooks(), "elephant"));
    // The rules get their elephant and the chance of an episode by hand here. The frame that
    // follows lets the elephant enter its standing state before a test begins.
    motion->elephant_ani = elephant;
    motion->elephantRottery = true;
    frame();
  }
  // Runs frames 1..last, pressing in the listed frames and releasing in all others.
  void run(int last, const std::set<int>& pressed = {}) {
    for (int k = 1; k <= last; ++k) {
      // The key is set before the frame runs, so frame k sees exactly the state listed for k.
      hold(pressed.count(k) > 0);
      frame();
    }
  }
  // Built after the MotionWorld base and before the constructor's body, so the scene exists when
  // the node is made and the node exists when the body adds the controller.
  engine::Node& elephantNode = node("game_elephant");
  engine::AnimationController* elephant = nullptr;
};

std::set<int> everyOtherFrame(int first, int taps) {
  std::set<int> frames;
  // The gap of one frame makes each entry a new press: 11 taps from frame 1 fall on 1, 3 and so on
  // up to 21.
  for (int i = 0; i < taps; ++i) frames.insert(first + 2 * i);
  return frames;
}

TEST(ElephantEpisode, ARisePastPointFourMeetsAStandingElephantInsteadOfTheTop) {
  struct Case {
    const char* name;
    bool rottery, active;
    std::string_view elephantState;
    bool episode;
  };
  // An episode needs all three: the session's draw, an active elephant node and a standing
  // elephant. The other rows take away one of them at a time, and the rise then asks for the top
  // as usual.
  const Case cases[] = {{"standing", true, true, "elephant_1_stay", true},
                        {"not in this session", false, true, "elephant_1_stay", false},
                        {"node inactive", true, false, "elephant_1_stay", false},
                        {"busy", true, true, "elephant_1_loop", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhaseWorld m;
    m.motion->NoInputTime = 5;  // left over from an episode lost by the timer
    m.motion->elephantRottery = c.rottery;
    m.elephant->play(c.elephantState);
    m.elephantNode.setActive(c.active);
    m.put("hukkin_honban_2-1", 0.5f);
    m.hold(true);
    m.frame();
    EXPECT_EQ(m.trigger("elephant_enter"), c.episode);
    EXPECT_EQ(m.trigger("go_hukkin2-2"), !c.episode);
    if (c.episode) {
      EXPECT_TRUE(m.elephant->isInState("elephant_1_loop"));
      EXPECT_EQ(m.motion->NoInputTime, 0) << "each episode starts with its loop time at 0";
    }
  }
}

TEST(ElephantEpisode, ElevenTapsBeforeTwoSecondsOfLoopTimePushTheElephantAway) {
  struct Case {
    const char* name;
    std::set<int> taps;
    int lastFrame;
    bool pushedAway, transition;
  };
  // Frame 32 brings the loop time to 2 seconds. Eleven taps from frame 12 end on frame 12 + 20 =
  // 32, and the tap wins over the timer in that shared frame. Ten taps by then lose the episode,
  // and at frame 31, after 1.9375 seconds, it is still undecided.
  const Case cases[] = {
      {"eleven taps early", everyOtherFrame(1, 11), 21, true, false},
      {"ten taps are not enough", everyOtherFrame(1, 10), 32, false, true},
      {"the eleventh tap in the frame the loop time reaches 2 s", everyOtherFrame(12, 11), 32, true, false},
      {"one frame short of 2 s", everyOtherFrame(1, 10), 31, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhaseWorld m;
    m.put("game_dog_ke1_honban_2-1_ele_loop");
    m.run(c.lastFrame, c.taps);
    EXPECT_EQ(m.trigger("elephant_out"), c.pushedAway);
    EXPECT_EQ(m.elephant->isTriggerSet("exit"), c.pushedAway);
    EXPECT_EQ(m.animator->isInState("game_dog_ke1_ele_transition"), c.transition);
    // Tapping sets the push in all the rows, whether or not the elephant leaves.
    EXPECT_TRUE(m.trigger("elephant_push"));
    if (c.pushedAway) {
      EXPECT_EQ(m.motion->elephant_count, 0);
      EXPECT_EQ(m.motion->NoInputTime, 0);
    }
  }
}

TEST(ElephantEpisode, TimeInThePushStatesDoesNotCount) {
  PhaseWorld m;
  m.put("hukkin_honban_2-1_ele_push");
  // 40 frames are 2.5 seconds and 15 taps are more than eleven, so either would have ended an
  // episode in the loop state.
  m.run(40, everyOtherFrame(1, 15));
  EXPECT_EQ(m.motion->NoInputTime, 0);
  EXPECT_EQ(m.motion->elephant_count, 0);
}

TEST(ElephantEpisode, TheElephantSucksThroughTheStrongLoopAndEmptiesOncePerExhaling) {
  PhaseWorld m;
  m.put("game_dog_ke2_ele_loop_strong");
  m.frame();
  EXPECT_TRUE(m.elephant->isInState("elephant_1_sucking"));
  m.put("game_dog_ke2_ele_exhaling");
  m.frame();
  EXPECT_TRUE(m.elephant->isInState("elephant_1_empty"));
  // Moving the elephant away by hand makes a second request visible: if the rules asked again
  // while the dog is still exhaling, it would be back in the empty state.
  m.elephant->play("elephant_1_stay");
  m.frame(3);
  EXPECT_TRUE(m.elephant->isInState("elephant_1_stay")) << "requested once per exhaling phase";
  m.put("stay");
  m.put("hukkin_honban_2-1_ele_exhaling");
  m.frame();
  EXPECT_TRUE(m.elephant->isInState("elephant_1_empty")) << "re-armed outside the exhaling states";
  m.motion->play_afterexhaling();
  m.frame();
  EXPECT_TRUE(m.elephant->isInState("elephant_1_AfterExhaling"));
}

TEST(ElephantEpisode, TheMeltStateClearsTheLoopTime) {
  PhaseWorld m;
  m.motion->NoInputTime = 1.5f;
  m.put("game_melt_2");
  m.frame();
  EXPECT_EQ(m.motion->NoInputTime, 0);
}

TEST(HoldPhases, MoreThanThreeSecondsAtTheTopOrInTheLoweringLeadToHoldPhaseTwo) {
  for (std::string_view state : {"game_dog_ke1_honban_2-2", "hukkin_off_2"}) {
    SCOPED_TRACE(state);
    PhaseWorld m;
    m.put(state, 0.5f);
    // The limit is strict, so the trigger comes with frame 49. The button is up throughout,
    // because this count does not depend on holding.
    m.run(48);  // 3 s exactly, button released
    EXPECT_FALSE(m.trigger("go_add2"));
    m.run(1);
    EXPECT_TRUE(m.trigger("go_add2"));
  }
}

TEST(HoldPhases, HoldingNearTheStartOfTheLoweringCountsTwiceAndReachesPhaseTwoInHalfTheTime) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"hukkin_off_2", "hukkin_honban_add_2_2"},
      {"game_dog_ke1_hukkin_off_2", "hukkin_honban_add_2_ke1 0"},
      {"game_dog_ke2_hukkin_off_2", "hukkin_honban_add_2_ke2 0"}};
  for (const auto& [lowering, second] : cases) {
    SCOPED_TRACE(lowering);
    PhaseWorld m;
    // The button goes down before the dog is in the lowering, so the hold is already under way
    // when the counting starts.
    m.hold(true);
    m.put(lowering, 0.05f);
    std::set<int> all;
    for (int k = 1; k <= 25; ++k) all.insert(k);
    // Counted twice, 24 frames make 48 sixteenths, exactly 3 seconds and not yet more. The dog
    // stands still at speed 0 meanwhile, and the 25th frame takes it over the limit.
    m.run(24, all);
    EXPECT_TRUE(m.animator->isInState(lowering));
    EXPECT_FLOAT_EQ(m.speed(), 0);
    m.run(1, all);
    EXPECT_TRUE(m.animator->isInState(second));
    EXPECT_FLOAT_EQ(m.animator->normalizedTime(), 0);
  }
}

TEST(HoldPhases, PhaseThreeNeedsMoreThanFiveSecondsOfUnbrokenHoldingInPhaseTwo) {
  std::set<int> held;
  for (int k = 1; k <= 200; ++k) held.insert(k);
  {
    PhaseWorld m;
    m.put("hukkin_honban_add_2_ke1", 0.5f);
    m.run(80, held);  // exactly 5 s
    EXPECT_FALSE(m.trigger("go_add3"));
    EXPECT_FLOAT_EQ(m.speed(), 0.1f);
    m.run(1, held);
    EXPECT_TRUE(m.trigger("go_add3"));
  }
  {
    PhaseWorld m;
    m.put("hukkin_honban_add_2_2", 0.5f);
    std::set<int> broken = held;
    // The count starts again after the release in frame 40, so frames 41 to 81 give 41 sixteenths,
    // about 2.56 seconds, where an unbroken hold would have passed 5.
    broken.erase(40);
    m.run(81, broken);
    EXPECT_FALSE(m.trigger("go_add3")) << "a release restarts the count";
    EXPECT_FLOAT_EQ(m.motion->umoreCount02, 41 * kExactDt);
  }
}

TEST(HoldPhases, TheEndsOfPhasesTwoAndThreeHoldStillAndStepBackOnRelease) {
  struct Case {
    std::string_view state;
    float time;
    // held is the button in the frame under test; release means that it was down in the frame
    // before and is up now.
    bool held, release;
    std::string_view after;
    float afterTime, speed;
  };
  // Past the end a held button keeps the dog where it is, and a release goes to the phase's second
  // state at 0.9, from where it can run back. Below 0 the dog drops one phase: from phase two to
  // the start of the lowering, from phase three to 0.9 of phase two.
  const Case cases[] = {
      {"hukkin_honban_add_2", 1.2f, true, false, "hukkin_honban_add_2", 1.2f, 0},
      {"hukkin_honban_add_2_ke2", 1.2f, false, true, "hukkin_honban_add_2_ke2 0", 0.9f, 0},
      {"hukkin_honban_add_2_2", -0.1f, false, false, "hukkin_off_2", 0, -0.2f},
      {"hukkin_honban_add_3 0", 1.2f, false, true, "hukkin_honban_add_3 0", 0.9f, 0},
      {"hukkin_honban_add_3_ke1", -0.1f, false, false, "hukkin_honban_add_2_ke1 0", 0.9f, -0.2f},
      {"hukkin_honban_add_3_ke2", 0.5f, true, false, "hukkin_honban_add_3_ke2", 0.5f, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    PhaseWorld m;
    // A count other than 0 is needed to see phase three clear it.
    m.motion->umoreCount02 = 2;
    m.hold(c.held || c.release);
    m.put(c.state, c.time);
    m.hold(c.held);
    m.frame();
    EXPECT_FLOAT_EQ(m.speed(), c.speed);
    EXPECT_EQ(m.animator->currentStateName(), c.after);
    EXPECT_FLOAT_EQ(m.animator->normalizedTime(), c.afterTime);
    if (c.state.find("add_3") != std::string_view::npos) {
      EXPECT_EQ(m.motion->umoreCount02, 0);
    }
  }
}

TEST(GirlSitupTimer, ThirtyUnbrokenSecondsEarnRubOnEveryFrameAndOneFrameOutsideRestarts) {
  PhaseWorld m;
  m.put("game_girl_hukkin_03_ke1");
  // 479 frames are 29.9375 seconds. The frame inside the next put() is the 480th, which completes
  // the 30 and earns the first request.
  m.run(479);
  EXPECT_TRUE(m.takeAchievements().empty());
  m.put("game_girl_hukkin_03_ke1_loop");  // still a girl sit-up state: the timer goes on
  EXPECT_EQ(m.takeAchievements(), std::vector<std::string>{"rub"});
  m.run(2);
  EXPECT_EQ(m.takeAchievements(), (std::vector<std::string>{"rub", "rub"}));
  m.put("game_girl_hukkin_stay_ke1");
  // The frame inside this put() is the one in which the rules see the girl's stay, and that single
  // frame sets the timer back to 0.
  m.put("game_girl_hukkin_03");
  EXPECT_EQ(m.motion->timer_Achievement_twist, 0);
  // Clears the request made while the rules still saw the loop state, so the check below covers
  // the new count alone.
  m.takeAchievements();
  // 100 frames are 6.25 seconds, far below 30; a timer that had not restarted would ask for the
  // achievement at once.
  m.run(100);
  EXPECT_TRUE(m.takeAchievements().empty());
}

}  // namespace
}  // namespace motion_test
