#include <gtest/gtest.h>

#include "AudioTestKit.h"
#include "engine/audio/FadeVolume.h"
#include "engine/tween/Tweens.h"

using namespace testing_audio;

namespace {

// The fade reaches the mix: the source is heard at the tweened volume, and a source destroyed
// mid-fade takes its tween with it.
TEST(FadeVolume, TweensTheVolumeTheMixerHears) {
  AudioWorld w;
  auto& tweens = w.world.addService<engine::Tweens>(w.world);
  auto& out = w.record();
  auto& s = w.looping("ashika_loop", constantClip(0.5f, 2));
  engine::fadeVolume(tweens, s, 0, 1).ease(engine::Ease::Linear);
  w.frames(30);
  EXPECT_NEAR(s.volume, 0.5f, 1e-4f);
  w.frames(31);
  EXPECT_EQ(s.volume, 0.0f);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(out.left(out.frames() - 1), 0.0f);

  engine::fadeVolume(tweens, s, 1, 1);
  w.world.destroy(s.node());
  w.frames(2);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
