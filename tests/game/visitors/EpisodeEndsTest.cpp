#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/scenes/MainScene.h"
#include "content/scenes/MainSceneWorld.h"
#include "content/sound/GameSound.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/audio/Sounds.h"
#include "game/play/DogStates.h"
#include "game/play/InputManager.h"
#include "game/play/MeltCount.h"
#include "game/play/PlayFixture.h"
#include "game/play/PlayHooks.h"
#include "game/play/ScheduleStates.h"
#include "game/play/hukkin.h"
#include "game/play/hukkin_02.h"
#include "game/play/hukkin_OrderAdjust_inAutomaticMode.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"
#include "game/records/Progress.h"
#include "game/visitors/ashika_controller.h"
#include "game/visitors/bird_controller.h"
#include "game/visitors/hitsuji_addB_controller.h"
#include "game/visitors/monkey_new_controller.h"
#include "game/visitors/mouse_controller.h"

namespace {

using engine::Node;

constexpr float kFrameTime = 1.0f / 60;

// The real Main_Scene over what the start-up scene gives it (the records, the input manager,
// the renewed sound registry), resumed at a session count and unpaused, played with the
// Space key.
struct EpisodeWorld : scene_test::MainSceneWorld {
  explicit EpisodeWorld(std::int64_t sessionCount, std::vector<CharacterType> roster = {})
      : scene_test::MainSceneWorld(sessionCount, std::move(roster), /*renewSounds=*/true) {
    flags->isPaused = false;
    dog = named("game_igaguri");
  }

  engine::AnimationController& dogAnimation() const { return *dog->getComponent<engine::AnimationController>(); }
  std::string_view dogState() const { return dogAnimation().currentStateName(); }
  hukkin& schedule() const { return *dog->getComponent<hukkin>(); }
  bool motionEnabled() const { return dog->getComponent<hukkin_02>()->enabled(); }
  bool meltCountEnabled() const { return named("game_melt")->getComponent<MeltCount>()->enabled(); }
  static std::int64_t count() { return GameSession::currentScore(); }

  void hold(bool held) { world.input().setKey(engine::KeyCode::Space, held); }
  // A player who rests a moment on the mat, holds through the rise and lets go at the top;
  // when a hold does not lift the dog (a visitor has the button), they let go and try again.
  void playFrame() {
    const std::string_view state = dogState();
    resting = dog::isIn(dog::kStay, state) ? resting + kFrameTime : 0;
    const bool tryingToRise = std::fmod(resting, kRest + kTryToRise) > kRest;
    hold(tryingToRise || dog::isIn(dog::kRiseRule, state) || dog::isIn(dog::kHeavyRise, state));
    world.frame(kFrameTime);
  }
  // Plays until `done` holds after a frame; false when `seconds` pass first.
  template <class Done>
  bool playUntil(Done done, float seconds = 60) {
    for (float t = 0; t < seconds; t += kFrameTime) {
      playFrame();
      if (done()) return true;
    }
    return false;
  }

  // What the frames showed of an episode's node: whether the schedule showed it, whether the
  // dog's motion was off while it was shown, and whether it was hidden again.
  struct Episode {
    bool shown = false;
    bool motionOffWhileShown = false;
    bool ended = false;
  };
  // Runs frames (through `frame`) until `node` has been shown and hidden again.
  template <class Frame>
  Episode watch(const Node& node, Frame frame, float seconds = 60) {
    Episode e;
    for (float t = 0; t < seconds && !e.ended; t += kFrameTime) {
      frame();
      if (node.activeSelf()) {
        if (!e.shown) e.motionOffWhileShown = !motionEnabled();
        e.shown = true;
      } else {
        e.ended = e.shown;
      }
    }
    return e;
  }

  static constexpr float kRest = 0.25f;
  static constexpr float kTryToRise = 0.3f;
  float resting = 0;
  Node* dog = nullptr;
};

// The three episodes that take the button away at their count and give it back at their end,
// each reached by a sit-up from the count below it.
TEST(EpisodeEnds, EachEpisodeGivesTheButtonBackAtItsCountAndTheCountGoesOn) {
  struct Case {
    const char* episode;
    std::int64_t count;  // the episode's count
    const char* shownByTheEnd;  // at the episode's own count, before the schedule's fallback
  };
  const Case cases[] = {{"game_ashika_add1", 20, "game_ashika"},
                        {"game_100_movie", 100, "game_newdogs"},
                        {"game_monkey_add", 145, "game_monkey"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.episode);
    EpisodeWorld w(c.count - 1);
    const auto e = w.watch(*w.named(c.episode), [&] { w.playFrame(); });
    ASSERT_TRUE(e.shown);
    EXPECT_TRUE(e.motionOffWhileShown);
    ASSERT_TRUE(e.ended);
    EXPECT_EQ(w.count(), c.count);
    EXPECT_TRUE(w.motionEnabled());
    EXPECT_TRUE(w.meltCountEnabled());
    EXPECT_TRUE(dog::isIn(dog::kPlainStay, w.dogState())) << w.dogState();
    EXPECT_TRUE(w.named(c.shownByTheEnd)->activeSelf());
    EXPECT_TRUE(w.playUntil([&] { return EpisodeWorld::count() == c.count + 2; }));
    EXPECT_FALSE(w.named(c.episode)->activeSelf()) << "shown again";
  }
}

// The 100 film's end also releases sheep B and puts the seal back to its rest.
TEST(EpisodeEnds, TheHundredFilmsEndRestoresTheSheepAndTheSeal) {
  EpisodeWorld w(99);
  // The schedule shows sheep B and the seal as soon as it runs, 65 and 20 being past.
  for (int i = 0; i < 3; ++i) w.world.frame(kFrameTime);
  Node& sheepNode = *w.named("game_hitsuji_addB_01");
  ASSERT_TRUE(sheepNode.activeSelf());
  auto* sheep = sheepNode.getComponent<hitsuji_addB_controller>();
  sheep->hitsuji_enable = false;
  // The seal's own rules would start its exercise again at once, the dog being at its top
  // at 100: switched off, only the film's end moves it.
  w.named("game_ashika")->getComponent<ashika_controller>()->setEnabled(false);
  auto* seal = w.named("game_ashika")->getComponent<engine::AnimationController>();
  seal->resetTrigger("ashika_on");
  seal->play("game_ashika 2");
  ASSERT_TRUE(w.watch(*w.named("game_100_movie"), [&] { w.playFrame(); }).ended);
  EXPECT_TRUE(sheep->hitsuji_enable);
  EXPECT_EQ(sheepNode.getComponent<engine::AnimationController>()->currentStateName(), "game_hitsuji_stay");
  EXPECT_EQ(w.named("game_ashika")->getComponent<engine::AnimationController>()->currentStateName(), "game_ashika 1");
}

// A hold of more than 3 s in hold phase 3 enters the dog vision; leaving it gives the button
// back, re-arms the zoom, lets sheep B move again and lets the dog lower itself to the mat.
TEST(EpisodeEnds, TheDogVisionGivesTheButtonBackAndTheDogLowersToTheMat) {
  EpisodeWorld w(90);
  // Holds into the vision; inside, rises to the top of the view and lets go there, again and
  // again, until a release after its first seven seconds leaves it.
  const Node& vision = *w.named("dogVision_all");
  float inVision = 0;
  const auto e = w.watch(vision, [&] {
    inVision = vision.activeSelf() ? inVision + kFrameTime : 0;
    w.hold(!vision.activeSelf() || std::fmod(inVision, 1.8f) < 1.5f);
    w.world.frame(kFrameTime);
  });
  ASSERT_TRUE(e.shown);
  EXPECT_TRUE(e.motionOffWhileShown);
  ASSERT_TRUE(e.ended);
  EXPECT_TRUE(w.motionEnabled());
  EXPECT_TRUE(w.meltCountEnabled());
  EXPECT_TRUE(w.schedule().zoomBool_1);
  EXPECT_TRUE(w.schedule().zoomBool_2);
  EXPECT_EQ(w.dogState(), dog::kOffRest[dog::kBase].name);
  EXPECT_EQ(w.count(), 91);
  EXPECT_FLOAT_EQ(w.named("game_hitsuji_addB_01")->getComponent<engine::AnimationController>()->getFloat("speed"), 0.2f);

  w.hold(false);
  bool rested = false;
  EXPECT_TRUE(w.playUntil([&] {
    rested = rested || dog::isIn(dog::kPlainStay, w.dogState());
    return EpisodeWorld::count() == 92;
  }));
  EXPECT_TRUE(rested);
}

// The 200 film's end hands over to the otter close-up, and its tenth slap starts automatic
// mode: the dog sits up by itself with the button released, and every visitor of the roster
// follows.
TEST(EpisodeEnds, TheTwoHundredFilmsEndLeadsThroughTheOtterCloseupIntoAutomaticMode) {
  EpisodeWorld w(199, {CharacterType::Mouse, CharacterType::Bird, CharacterType::Elephant});
  const auto e = w.watch(*w.named("game_200_movie"), [&] { w.playFrame(); });
  ASSERT_TRUE(e.shown);
  EXPECT_TRUE(e.motionOffWhileShown);
  ASSERT_TRUE(e.ended);
  EXPECT_EQ(w.count(), 200);
  const Node& closeup = *w.named("otter_closeup");
  EXPECT_TRUE(closeup.activeSelf());
  const auto slaps = w.watch(closeup, [&] {
    w.hold(!w.world.input().key(engine::KeyCode::Space));
    w.world.frame(kFrameTime);
  });
  ASSERT_TRUE(slaps.ended);
  EXPECT_TRUE(w.schedule().bool_automode);
  EXPECT_EQ(w.dogState(), dog::kStayAuto);
  EXPECT_FALSE(w.named("game_melt")->activeSelf());
  EXPECT_TRUE(w.named("game_monkey_new_A_1")->getComponent<monkey_new_controller>()->autoMode);
  EXPECT_TRUE(w.named("game_elephant")->activeSelf());
  EXPECT_TRUE(w.named("game_bird")->getComponent<bird_controller>()->bird_autoMode);
  EXPECT_FALSE(w.named("birdpoop1")->activeSelf());
  auto* mouse = w.named("game_mouse")->getComponent<mouse_controller>();
  EXPECT_TRUE(mouse->mouse_autoMode && mouse->hukkin_1 && mouse->node().activeSelf());

  w.hold(false);
  for (float t = 0; t < 30 && EpisodeWorld::count() < 203; t += kFrameTime) w.world.frame(kFrameTime);
  EXPECT_GE(EpisodeWorld::count(), 203);
  EXPECT_FALSE(w.motionEnabled()) << "automatic mode runs without the button";
  EXPECT_TRUE(w.dog->getComponent<hukkin_OrderAdjust_inAutomaticMode>()->enabled());
  EXPECT_FALSE(w.named("game_200_movie")->activeSelf()) << "shown again";
}

}  // namespace
