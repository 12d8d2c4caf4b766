/*
 * Checks components that play sounds in answer to animation. Some have methods that a clip event
 * calls by name, and these are tested both through a running animation graph and by direct calls.
 * The elephant's controller instead watches the animation state: it hides and freezes the elephant
 * while an approach sound plays, then switches a melt counter node by state. The tests read the
 * recorded sound operations, and taking them also empties the record, so each check sees only what
 * is new.
 */
#include "SoundTestKit.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "game/audio/SoundAnimationEvent.h"
#include "game/audio/hooks/dwarf_StepSoundController.h"
#include "game/audio/hooks/elephant_FScontroller.h"
#include "game/audio/hooks/elephant_se_AniEve.h"
#include "game/audio/hooks/elephant_se_fs_AniEve.h"

using namespace sound_test;

namespace {

// Reads the graph with the hooks of this world's animation system, so it belongs with controllers
// in the same world.
std::shared_ptr<const engine::AnimationGraph> graph(engine::World& world, const std::string& json) {
  return engine::AnimationGraph::fromJson(json, engine::AnimationSystem::of(world).hooks(), "test.json");
}

TEST(SoundAnimationEvents, AClipEventPlaysTheEventItsNumberNames) {
  SoundWorld w;
  w.reset();
  engine::Node& node = w.world.createNode("mouse", nullptr, &w.scene);
  node.addComponent<SoundAnimationEvent>();
  // The event time is a share of the clip's length: 0.5 of 0.5 s is 0.25 s, or 15 frames. It
  // therefore falls between the two checks at 10 and 20 frames.
  node.addComponent<engine::AnimationController>(graph(w.world, R"({"entry": "run", "states": [
      {"name": "run", "length": 0.5, "loop": true, "events": [{"time": 0.5, "call": "Play", "int": 66}]}]})"));
  w.frames(10);
  EXPECT_TRUE(w.takeSoundOps().empty());
  w.frames(10);
  EXPECT_EQ(w.takeSoundOps(), std::vector<std::string>{"oneShot mouse_voice"});
}

// The clip-event methods of the dwarf and the elephant, each called by name as a clip calls it.
TEST(SoundAnimationEvents, StepAndSprayMethodsPlayTheirEvents) {
  struct Case {
    const char* method;
    const char* op;
  };
  // The dwarf's methods count from 1 but its events from 0, so Play_step_1 plays dwarf_step_0. The
  // elephant's numbers agree.
  const Case dwarf[] = {{"Play_step_1", "oneShot dwarf_step_0"},
                        {"Play_step_2", "oneShot dwarf_step_1"},
                        {"Play_step_3", "oneShot dwarf_step_2"},
                        {"Play_step_4", "oneShot dwarf_step_3"}};
  const Case spray[] = {{"Play_spit_out", "oneShot elephant_spit_out"}};
  const Case steps[] = {{"Play_fs_1", "oneShot elephant_footstep_1"},
                        {"Play_fs_2", "oneShot elephant_footstep_2"},
                        {"Play_fs_3", "oneShot elephant_footstep_3"}};
  SoundWorld w;
  w.reset();
  engine::Node& node = w.world.createNode("visitor", nullptr, &w.scene);
  engine::Component* components[] = {&node.addComponent<dwarf_StepSoundController>(),
                                     &node.addComponent<elephant_se_AniEve>(),
                                     &node.addComponent<elephant_se_fs_AniEve>()};
  const std::pair<engine::Component*, std::vector<Case>> table[] = {
      {components[0], {std::begin(dwarf), std::end(dwarf)}},
      {components[1], {std::begin(spray), std::end(spray)}},
      {components[2], {std::begin(steps), std::end(steps)}}};
  for (const auto& [component, cases] : table)
    for (const Case& c : cases) {
      SCOPED_TRACE(c.method);
      // Called on the component itself, so the other two on the same node cannot answer for it;
      // the result tells whether the method name is known.
      EXPECT_TRUE(component->callMethod(c.method));
      EXPECT_EQ(w.takeSoundOps(), std::vector<std::string>{c.op});
    }
}

TEST(SoundAnimationEvents, TheReturnStepLandsEightTenthsOfASecondLater) {
  SoundWorld w;
  w.reset();
  auto& steps = w.world.createNode("elephant", nullptr, &w.scene).addComponent<elephant_se_fs_AniEve>();
  w.world.time().timeScale = 0.5f;  // the delay is game time
  EXPECT_TRUE(steps.callMethod("Play_fs_3_return"));
  // At half speed 0.8 s of game time takes 96 frames, so 95 must still be silent and the two after
  // them must bring the step.
  w.frames(95);  // 0.79 s of game time
  EXPECT_TRUE(w.takeSoundOps().empty());
  w.frames(2);
  EXPECT_EQ(w.takeSoundOps(), std::vector<std::string>{"oneShot elephant_footstep_3"});
}

// Only the entry state has a way out, to elephant_1_stay when it ends. The other states are
// reached by play(), and the last one is a state the controller has no rule for.
constexpr const char* kElephantGraph = R"({"entry": "elephant_0_enter",
  "parameters": [{"name": "go", "type": "trigger"}],
  "states": [
    {"name": "elephant_0_enter", "length": 1},
    {"name": "elephant_1_stay", "length": 1, "loop": true},
    {"name": "elephant_1_sucking", "length": 1, "loop": true},
    {"name": "elephant_1_loop", "length": 1, "loop": true},
    {"name": "elephant_2_exit", "length": 1},
    {"name": "elephant_1_AfterExhaling", "length": 1},
    {"name": "elephant_1_empty", "length": 1},
    {"name": "elsewhere", "length": 1, "loop": true}],
  "transitions": [{"from": "elephant_0_enter", "to": "elephant_1_stay", "exitTime": 1}]})";

// The approach sound is given a clip of 0.5 s, which is 30 frames, and the tests time themselves
// by it. The elephant is inactive while its components are added, so the melt node is already
// assigned when a test activates it and the approach begins.
struct ElephantWorld : SoundWorld {
  ElephantWorld()
      : SoundWorld({{SoundEvent::elephant_footstep_pre, true,
                     [](engine::AudioSource& s) { s.clip = clipNamed("approach", 0.5f); }}}) {
    reset();
    elephant.setActive(false);
    anim = &elephant.addComponent<engine::AnimationController>(graph(world, kElephantGraph));
    sprite = &elephant.addComponent<engine::SpriteRenderer>();
    auto& controller = elephant.addComponent<elephant_FScontroller>();
    controller.meltCount = &melt;
  }
  engine::Node& melt = world.createNode("melt", nullptr, &scene);
  engine::Node& elephant = world.createNode("elephant", nullptr, &scene);
  engine::AnimationController* anim = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
};

TEST(ElephantFootstepController, TheElephantStaysHiddenAndFrozenWhileItsApproachSounds) {
  ElephantWorld w;
  w.elephant.setActive(true);
  EXPECT_EQ(w.takeSoundOps(), std::vector<std::string>{"oneShot elephant_footstep_pre"});
  // Covers 29 frames, all within the 30 of the approach; the two frames after the loop carry it
  // past the end.
  for (int frame = 1; frame < 30; ++frame) {
    w.frames(1);
    ASSERT_FALSE(w.sprite->enabled()) << "frame " << frame;
    ASSERT_FALSE(w.anim->enabled()) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(w.anim->normalizedTime(), 0) << "a frozen controller does not advance";
  w.frames(2);
  EXPECT_TRUE(w.sprite->enabled());
  EXPECT_TRUE(w.anim->enabled());
  w.frames(10);
  EXPECT_GT(w.anim->normalizedTime(), 0);
}

TEST(ElephantFootstepController, TheMeltCounterIsOffWhileTheElephantIsBusy) {
  struct Case {
    const char* state;
    bool meltBefore, meltAfter;
  };
  const Case cases[] = {
      {"elephant_0_enter", true, false},     {"elephant_1_loop", true, false},
      {"elephant_1_sucking", true, false},   {"elephant_2_exit", true, false},
      {"elephant_1_AfterExhaling", true, false}, {"elephant_1_empty", true, false},
      {"elephant_1_stay", false, true},      {"elsewhere", true, true},
      {"elsewhere", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + (c.meltBefore ? " from on" : " from off"));
    ElephantWorld w;
    w.elephant.setActive(true);
    // Gets past the 30 frames of the approach, during which the animation is frozen.
    w.frames(40);
    w.anim->play(c.state);
    w.frames(1);
    // Set only after a frame in the new state, so the next frame shows that the controller applies
    // its rule continually and not just on entering a state.
    w.melt.setActive(c.meltBefore);
    w.frames(1);
    // Busy states force the counter off and elephant_1_stay forces it on, while a state without a
    // rule leaves it as it was, on or off.
    EXPECT_EQ(w.melt.activeSelf(), c.meltAfter);
    w.elephant.setActive(false);
    EXPECT_TRUE(w.melt.activeSelf()) << "the counter is on again once the elephant is gone";
  }
}

}  // namespace
