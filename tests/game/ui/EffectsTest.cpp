// Widget effects: their time base (unscaled, so they run while paused) and their edges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundTestKit.h"
#include "game/ui/IsActive.h"
#include "game/ui/effects/UIBlinkGroup.h"
#include "game/ui/UIFadeInOnEnable.h"
#include "game/ui/UINoise.h"
#include "game/ui/effects/UINoiseIfActive.h"
#include "game/ui/effects/UIPunchIfActive.h"

namespace {

constexpr float kDt = 0.02f;

// Paused from the start: every effect here must move anyway.
struct EffectWorld : sound_test::SoundWorld {
  EffectWorld() {
    reset();
    world.time().timeScale = 0;
    engine::Tweens::of(world);
    node.setActive(false);
    engine::ui::RectTransform::require(node);
  }
  void run(float seconds) {
    for (int i = 0; i < int(std::lround(seconds / kDt)); ++i) world.frame(kDt);
  }
  engine::Node& node = world.createNode("Widget", nullptr, &scene);
};

TEST(EffectsTest, AFadeInWaitsWhileBlockedThenFadesOverItsDurationWhilePaused) {
  EffectWorld w;
  auto& group = w.node.addComponent<engine::ui::CanvasGroup>();
  auto& image = w.node.addComponent<engine::ui::Image>();
  auto& fade = w.node.addComponent<UIFadeInOnEnable>();
  fade.fadeBlocked = true;
  w.node.setActive(true);
  w.run(1);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(image.color.a, 0);
  fade.fadeBlocked = false;
  w.run(0.14f);
  EXPECT_GT(group.alpha, 0.05f);
  EXPECT_LT(group.alpha, 0.95f);
  w.run(0.2f);
  EXPECT_FLOAT_EQ(group.alpha, 1);
  EXPECT_FLOAT_EQ(image.color.a, 1);

  // Hidden mid-fade and shown again: it starts from 0 once more, and hiding ends the fade.
  w.node.setActive(false);
  w.node.setActive(true);
  EXPECT_EQ(group.alpha, 0);
  w.run(0.1f);
  w.node.setActive(false);
  EXPECT_FLOAT_EQ(group.alpha, 1);
}

TEST(EffectsTest, NoiseTakesThreeSecondsToReachFullStrengthAndATenthOfThatToDie) {
  EffectWorld w;
  auto& active = w.node.addComponent<IsActive>();
  auto& noise = w.node.addComponent<UINoise>();
  noise.fade = 0;
  w.node.addComponent<UINoiseIfActive>();
  w.node.setActive(true);
  w.run(1.5f);
  EXPECT_NEAR(noise.fade, 0.5f, 0.02f);
  w.run(1.6f);
  EXPECT_EQ(noise.fade, 1);
  EXPECT_NE(w.node.localEulerAngles.z, 0) << "it jitters";

  auto& off = w.node.addComponent<UIBlinkGroup>();  // a condition that is false half the time
  off.frequency = 0.1f;                              // on for 5 s, then off for 5 s
  w.run(5.1f);
  EXPECT_LT(noise.fade, 1);
  w.run(0.3f);
  EXPECT_EQ(noise.fade, 0);
  EXPECT_FALSE(active.Value);
}

TEST(EffectsTest, ABlinkIsOnForTheFirstHalfOfEachPeriodOfUnscaledTime) {
  EffectWorld w;
  auto& active = w.node.addComponent<IsActive>();
  w.node.addComponent<UIBlinkGroup>().frequency = 1;
  w.node.setActive(true);
  std::string seen;
  for (int i = 0; i < 8; ++i) {
    w.run(0.25f);
    seen += active.Value ? '1' : '0';
  }
  EXPECT_EQ(seen, "10011001");
}

TEST(EffectsTest, APunchPlaysItsChimeOncePerRisingEdge) {
  EffectWorld w;
  engine::Node& source = w.world.createNode("Source", nullptr, &w.scene);
  source.addComponent<IsActive>();
  w.node.addComponent<UIPunchIfActive>().activationSource = &source;
  w.node.setActive(true);
  // IsActive resets itself to true each frame; a blink turns it off and on.
  source.addComponent<UIBlinkGroup>().frequency = 1;
  w.takeSoundOps();
  w.run(2);  // two rising edges: at the start and after one second
  int chimes = 0;
  for (const std::string& op : w.takeSoundOps()) chimes += op == "oneShot unlock_item";
  EXPECT_EQ(chimes, 2);
}

}  // namespace
