/*
 * Runs single animation hooks in a small test world and checks what they ask of the sound sources,
 * the log and nearby nodes. A HookWorld registers the hooks, then parses a three-state graph
 * against that registry with the hook under test on "s". Switches of state go through go(), which
 * steps one frame and hands back only the sound operations recorded during that switch. What a
 * hook needs beyond sound comes through SoundHookLinks, played here by FakeLinks or left out to
 * see how the hook copes.
 */
#include "SoundTestKit.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "game/audio/hooks/SoundHookLinks.h"
#include "game/audio/hooks/SoundHooks.h"
#include "game/records/GameSession.h"

using namespace sound_test;

namespace {

// The test sets pressed by hand. The monkeys list keeps one pointer per call in call order, so a
// node told twice would show up as two entries.
struct FakeLinks : SoundHookLinks {
  bool pressed = false;
  std::vector<engine::Node*> monkeys;
  bool inputPressed() const override { return pressed; }
  void setMonkeyHukkin(engine::Node& monkey) override { monkeys.push_back(&monkey); }
};

// A sound world whose graphs may name the sound hooks: "idle" (entry), "s" carrying the hook
// under test, and "t".
struct HookWorld : SoundWorld {
  // The hooks are registered first because controllerWith() parses its graph against the same
  // registry. With withLinks false nothing is provided, and setting links.pressed then has no
  // effect on the hooks.
  explicit HookWorld(bool withLinks = true) {
    registerSoundHooks(engine::AnimationSystem::of(world).hooks());
    if (withLinks) world.provide<SoundHookLinks>(&links);
    reset();
  }
  // The world belongs to the base class and outlives the links member, so the pointer is withdrawn
  // here before it would dangle.
  ~HookWorld() { world.provide<SoundHookLinks>(nullptr); }

  // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes. The
  // states loop and there are no transitions, so the graph moves only when a test calls play().
  // The frame at the end runs in the entry state, before the hook's state is entered.
  engine::AnimationController& controllerWith(const std::string& hook) {
    const std::string json = R"({"entry": "idle", "states": [
        {"name": "idle", "length": 1, "loop": true},
        {"name": "s", "length": 1, "loop": true, "hooks": [")" + hook + R"("]},
        {"name": "t", "length": 1, "loop": true}], "transitions": []})";
    auto graph = engine::AnimationGraph::fromJson(json, engine::AnimationSystem::of(world).hooks(), "test.json");
    auto& c = world.createNode("animated", nullptr, &scene).addComponent<engine::AnimationController>(graph);
    frames(1);
    return c;
  }
  std::vector<std::string> enter(engine::AnimationController& c) { return go(c, "s"); }
  // "t" carries no hook, so what is recorded here comes from the exit of "s" alone.
  std::vector<std::string> leave(engine::AnimationController& c) { return go(c, "t"); }
  // The first takeSoundOps() throws away what was recorded earlier, including the test's own Play
  // calls. With game_otter_12_se the setup's "play otter_pull_loop_tension" is dropped and the
  // result begins with the hook's own stop.
  std::vector<std::string> go(engine::AnimationController& c, const char* state) {
    takeSoundOps();
    c.play(state);
    frames(1);
    return takeSoundOps();
  }

  FakeLinks links;
};

using Ops = std::vector<std::string>;

// Both lists are compared whole and in order, so an empty one demands silence and an extra
// operation fails the case.
struct HookCase {
  const char* hook;
  // Started just before "s" is entered, for hooks that stop a sound begun elsewhere.
  std::vector<SoundEvent> playingBefore;
  Ops onEnter, onExit;
};

// Every hook whose effect is sounds alone: what entering and leaving its state asks of the
// sources, in order.
TEST(SoundHooks, EnteringAndLeavingTheirStatesPlaysStartsAndStopsTheirEvents) {
  // A loop need not be stopped by the hook that starts it: game_turtle_01_se leaves turtle_loop
  // running on exit, and game_turtle_02_1_se stops it on entry. The row for
  // game_girl_hukkin_01_0_se pins its silence; what it tells the monkey is tested further down.
  const HookCase cases[] = {
      {"ashika_move_se", {}, {"play ashika_loop"}, {"stop ashika_loop"}},
      {"ashika_up_move_se", {}, {"play ashika_loop_up"}, {"stop ashika_loop_up"}},
      {"game_bear_03_se", {}, {"oneShot bear"}, {}},
      {"hukkin_honban_add_2_se", {}, {"oneShot dog_add_0"}, {}},
      {"hukkin_honban_add_3_se", {}, {"oneShot dog_add_1"}, {}},
      {"elephant_1_loop", {}, {"play elephant_slurp_loop"}, {"stop elephant_slurp_loop"}},
      {"elephant_slurp", {}, {"oneShot elephant_slurp"}, {}},
      {"game_flower_1_se", {}, {"oneShot flower"}, {}},
      {"game_girl_02_se", {}, {"play girl_loop"}, {"stop girl_loop"}},
      {"hukkin_ha_se", {}, {"oneShot ha_loop"}, {}},
      {"hukkin_ha_se_loop", {}, {"play ha_loop"}, {"stop ha_loop"}},
      {"game_hitsuji_00_01_se", {}, {"oneShot hitsuji_00_1"}, {}},
      {"game_hitsuji_00_02_se", {}, {"oneShot hitsuji_00_2"}, {}},
      {"game_hitsuji_00_03_se", {}, {"oneShot hitsuji_00_3"}, {}},
      {"game_hitsuji_2_2_se", {}, {"oneShot hitsuji_in"}, {}},
      {"game_hitsuji_loop_se", {}, {"play hitsuji_loop"}, {"stop hitsuji_loop", "oneShot hitsuji_stop"}},
      {"game_hitsuji_off_2_end_se", {}, {"oneShot hitsuji_out"}, {}},
      {"game_dog_bark_se", {}, {"oneShot hukkin_bark"}, {}},
      {"game_girl_hukkin_03_se", {}, {"oneShot hukkin_in"}, {}},
      {"game_girl_hukkin_01_0_se", {}, {}, {}},
      {"hukkin_honban_2_2_se", {}, {"oneShot hukkin_in"}, {}},
      {"hukkin_honban_omomi_se", {}, {"oneShot hukkin_voice_struggle"}, {}},
      {"hukkin_hunhun", {}, {"play hukkin_hunhun_loop"}, {"stop hukkin_hunhun_loop"}},
      {"hukkin_off_2_se", {}, {"oneShot hukkin_out"}, {}},
      {"hukkin_off_honban_2_end_se", {}, {"oneShot hukkin_yuka"}, {}},
      {"game_girl_hukkin_01_se", {}, {}, {"oneShot hukkin_yuka"}},
      {"game_girl_hukkin_01_yuka", {}, {"oneShot hukkin_yuka"}, {}},
      {"hukkin_off_0_se", {}, {}, {"oneShot hukkin_yuka"}},
      {"game_otter_01_se", {}, {"oneShot otter_in_0"}, {}},
      {"game_otter_01_1_se", {}, {"oneShot otter_in_ashioto_1"}, {}},
      {"game_otter_04_se", {}, {"oneShot otter_puri_6"}, {}},
      {"game_otter_05_se", {}, {"oneShot otter_puri_6"}, {}},
      {"game_otter_06_se", {}, {"oneShot otter_pull_in_5"}, {}},
      {"game_otter_12_se",
       {SoundEvent::otter_pull_loop_tension},
       {"stop otter_pull_loop_tension", "oneShot otter_pull_02_out_4"},
       {}},
      {"game_turtle_01_se", {}, {"play turtle_loop"}, {}},
      {"game_turtle_02_1_se", {SoundEvent::turtle_loop}, {"stop turtle_loop"}, {}},
      {"game_turtle_02_1_stand_se", {}, {"oneShot turtle_stand"}, {}},
      {"game_turtle_02_2_se", {}, {"oneShot turtle_open"}, {}},
      {"game_turtle_03_se", {}, {"oneShot turtle_close"}, {}},
      {"game_turtle_03_end_se", {}, {"play turtle_loop"}, {}},
  };
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.hook);
    HookWorld w;
    auto& controller = w.controllerWith(c.hook);
    for (SoundEvent e : c.playingBefore) Sounds::Play(e);
    EXPECT_EQ(w.enter(controller), c.onEnter);
    EXPECT_EQ(w.leave(controller), c.onExit);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(w.log.lines.empty()) << w.log.lines.front();
  }
}

TEST(SoundHooks, TheExtraDogsVoiceIsHigherWhenTheButtonIsReleased) {
  struct Case {
    const char* hook;
    SoundEvent event;
    bool pressed;
    float pitch;
    bool withLinks = true;
  };
  // In the last row the fake says held, yet the released pitch of 1.5 is expected, because that
  // world has no links to ask.
  const Case cases[] = {
      {"hukkin_honban_add_2_se", SoundEvent::dog_add_0, true, 1},
      {"hukkin_honban_add_2_se", SoundEvent::dog_add_0, false, 1.5f},
      {"hukkin_honban_add_3_se", SoundEvent::dog_add_1, true, 1},
      {"hukkin_honban_add_3_se", SoundEvent::dog_add_1, false, 1.5f},
      {"hukkin_honban_add_2_se", SoundEvent::dog_add_0, true, 1.5f, false},  // no input manager to ask
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hook) + (c.pressed ? ", held" : ", released") + (c.withLinks ? "" : ", no links"));
    HookWorld w(c.withLinks);
    auto& controller = w.controllerWith(c.hook);
    w.links.pressed = c.pressed;
    w.enter(controller);
    EXPECT_FLOAT_EQ(w.source(c.event).pitch, c.pitch);
  }
}

TEST(SoundHooks, TheBuddhasSoundFollowsTheParityOfItsAppearances) {
  const std::pair<int, const char*> cases[] = {{0, "oneShot hotoke_0"}, {1, "oneShot hotoke_1"}, {2, "oneShot hotoke_0"},
                                               {3, "oneShot hotoke_1"}};
  for (const auto& [appearances, op] : cases) {
    SCOPED_TRACE(appearances);
    HookWorld w;
    w.world.createNode("records", nullptr, &w.scene).addComponent<GameSession>();
    // The count is set before the state is entered, so the entry sees it: 2 is even and gives
    // hotoke_0, 3 is odd and gives hotoke_1.
    GameSession::TotalBuddhaAppearances(appearances);
    auto& controller = w.controllerWith("game_hotoke_1_se");
    EXPECT_EQ(w.enter(controller), Ops{op});
    EXPECT_EQ(w.leave(controller), Ops{}) << "nothing on leaving";
  }
}

TEST(SoundHooks, TheGirlsSitUpTellsTheNewMonkeyOnlyWhenItIsThere) {
  for (const char* hook : {"game_girl_hukkin_03_se", "game_girl_hukkin_01_0_se"}) {
    for (bool monkeyThere : {false, true}) {
      SCOPED_TRACE(std::string(hook) + (monkeyThere ? ", monkey there" : ", no monkey"));
      HookWorld w;
      engine::Node* monkey = monkeyThere ? &w.world.createNode("game_monkey_new_A_1", nullptr, &w.scene) : nullptr;
      auto& controller = w.controllerWith(hook);
      w.enter(controller);
      // Comparing the whole list checks the node's identity and that it was told exactly once, or
      // not at all when it is absent.
      EXPECT_EQ(w.links.monkeys, monkeyThere ? std::vector<engine::Node*>{monkey} : std::vector<engine::Node*>{});
    }
  }
  // With the monkey present but no links, the hook has nobody to pass it to and must leave one log
  // line instead.
  HookWorld unlinked(false);
  unlinked.world.createNode("game_monkey_new_A_1", nullptr, &unlinked.scene);
  unlinked.enter(unlinked.controllerWith("game_girl_hukkin_03_se"));
  EXPECT_EQ(unlinked.log.lines,
            std::vector<std::string>{"No SoundHookLinks in this world: game_monkey_new_A_1 is not told of the sit-up"});
}

TEST(SoundHooks, TheOttersPuriIsSilentWhileItsSourceNodeIsDeactivated) {
  for (const char* hook : {"game_otter_04_se", "game_otter_05_se"}) {
    SCOPED_TRACE(hook);
    HookWorld w;
    auto& controller = w.controllerWith(hook);
    // Deactivated only after the world's reset, so the source is already registered and the
    // silence is not a failed lookup; the empty log below confirms it.
    w.source(SoundEvent::otter_puri_6).node().setActive(false);
    EXPECT_EQ(w.enter(controller), Ops{});
    // Going to "t" makes the next enter() a real change of state instead of a play of the state
    // already current.
    w.leave(controller);
    w.source(SoundEvent::otter_puri_6).node().setActive(true);
    EXPECT_EQ(w.enter(controller), Ops{"oneShot otter_puri_6"});
    EXPECT_TRUE(w.log.lines.empty());
  }
}

TEST(SoundHooks, TheArrivingTurtleHandsOverWhenItsLandingStateEnds) {
  HookWorld w;
  engine::Node& arrival = w.world.createNode("game_turtle_add", nullptr, &w.scene);
  engine::Node& parent = w.world.createNode("game_turtle_parent", nullptr, &w.scene);
  engine::Node& turtle = w.world.createNode("game_turtle_01", &parent);
  // The waiting turtle starts hidden while the arriving one is visible; entering must leave both
  // as they are, and only leaving swaps them.
  turtle.setActive(false);
  auto& controller = w.controllerWith("game_turtle_add_01_se");
  EXPECT_EQ(w.enter(controller), Ops{"oneShot turtle_drop"});
  EXPECT_TRUE(arrival.activeSelf());
  EXPECT_FALSE(turtle.activeSelf());
  w.leave(controller);
  EXPECT_FALSE(arrival.activeSelf());
  EXPECT_TRUE(turtle.activeSelf());
}

TEST(SoundHooks, AHookWhoseEventHasNoSourceIsLoggedAndTheFrameGoesOn) {
  HookWorld w;
  // The constructor has already reset with the default sources, so a second reset is needed to
  // swap in a template that has none.
  w.sounds.audioSourceManagerTemplate = templateOf({});
  w.reset();
  // That reset logs the events left without a source; clearing them leaves only what the hook
  // itself logs to be counted.
  w.log.lines.clear();
  auto& controller = w.controllerWith("game_bear_03_se");
  w.enter(controller);
  ASSERT_EQ(w.log.lines.size(), 1u);
  EXPECT_NE(w.log.lines[0].find("Sound bear not found"), std::string::npos) << w.log.lines[0];
  // The failed lookup must not undo or block the state change that triggered it.
  EXPECT_TRUE(controller.isInState("s"));
}

}  // namespace
