// The automatic player, watching only the dog's controller and pressing only the input device.
#include "MotionTestKit.h"
#include "game/play/autoplay/AutoPlayer.h"
#include "game/play/visibleCount.h"

namespace motion_test {
namespace {

struct ButtonEdges {
  int downs = 0, ups = 0;
  void sample() {
    downs += InputManager::GetInputDown();
    ups += InputManager::GetInputUp();
  }
};

TEST(AutoPlayer, DoesSitUpsAtAHumanRhythmWithoutWanderingIntoTheHoldPhases) {
  MotionWorld m(DogGraph::Real);
  m.world.addService<AutoPlayer>(m.world);
  bool held2 = false;
  for (int i = 0; i < 20 * 60; ++i) {
    m.frame();
    held2 = held2 || dog::isIn(dog::kHold2, m.animator->currentStateName());
  }
  const int sitUps = m.animator->getBehaviour<visibleCount>()->visible_count;
  EXPECT_GE(sitUps, 10);
  EXPECT_LE(sitUps, 18) << "a person rests a moment between sit-ups";
  EXPECT_FALSE(held2);
}

TEST(AutoPlayer, TapsThroughAScreenThatWaitsForTheButton) {
  MotionWorld m(DogGraph::Real);
  m.motion->hukkinEnable = false;  // paused, as behind the title screen: the dog never rises
  m.world.addService<AutoPlayer>(m.world);
  ButtonEdges edges;
  for (int i = 0; i < 3 * 60; ++i) {
    m.frame();
    edges.sample();
  }
  EXPECT_GE(edges.ups, 2);
  EXPECT_TRUE(m.animator->isInState("stay"));
}

TEST(AutoPlayer, TapsFastEnoughToPushTheElephantAwayInTime) {
  MotionWorld m;  // frozen in the loop state, so only the taps are seen
  m.put("game_dog_ke2_honban_2-1_ele_loop");
  m.world.addService<AutoPlayer>(m.world);
  ButtonEdges edges;
  for (int i = 0; i < 2 * 60; ++i) {
    m.frame();
    edges.sample();
  }
  EXPECT_GT(edges.downs, 10);
}

TEST(AutoPlayer, ComesOnlyWhenTheCommandLineAsksForIt) {
  for (bool asked : {false, true}) {
    engine::World world;
    auto& app = world.addService<engine::Application>();
    if (asked) app.setCommandLineArgs({"-platform", "Android", std::string(AutoPlayer::kArgument)});
    EXPECT_EQ(AutoPlayer::installIfAsked(world) != nullptr, asked);
    EXPECT_EQ(world.tryService<AutoPlayer>() != nullptr, asked);
  }
}

}  // namespace
}  // namespace motion_test
