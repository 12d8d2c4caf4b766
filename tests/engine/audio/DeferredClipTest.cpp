/*
 * Checks clips whose samples are rendered on first use: that they sound like ready-made ones, keep
 * their length when a render fails or falls short, and are prepared by the audio system a few at a
 * time. Counters in the render callbacks show that a clip is rendered once, whether mixing,
 * prepare() or the prepareLater() queue caused it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AudioTestKit.h"
#include "engine/core/PlatformLog.h"

namespace {

using testing_audio::AudioWorld;

// `renders` is kept by pointer, so the counter must still exist when the clip is rendered.
std::shared_ptr<const engine::AudioClip> deferredSine(int* renders, float seconds = 0.5f) {
  const int frames = static_cast<int>(seconds * testing_audio::kRate);
  return engine::AudioClip::deferred("sine", 1, testing_audio::kRate, frames, [renders, frames] {
    ++*renders;
    return testing_audio::sineSamples(0.5f, 440, frames);
  });
}

// Heard before its turn, a deferred clip is made on the spot and sounds as a clip made at
// once; made once, however often it is read.
TEST(DeferredClip, SoundsTheSameAsAClipMadeAtOnce) {
  int renders = 0;
  auto mix = [&](std::shared_ptr<const engine::AudioClip> clip) {
    AudioWorld w;
    auto& out = w.record();
    w.looping("s", std::move(clip));
    // 40 frames are 32000 samples, past the clip's 24000, so the loop's wrap is compared as well.
    w.frames(40);
    return out.samples;
  };
  const auto deferred = deferredSine(&renders);
  EXPECT_FALSE(deferred->ready());
  EXPECT_FLOAT_EQ(deferred->length(), 0.5f) << "its length is known before it is made";
  EXPECT_EQ(mix(deferred), mix(testing_audio::sineClip(0.5f, 440, 0.5f)));
  EXPECT_TRUE(deferred->ready());
  EXPECT_EQ(renders, 1);
}

TEST(DeferredClip, ARenderThatFailsOrComesOutShortStillGivesTheWholeLength) {
  std::vector<std::string> logged;
  auto previous = engine::PlatformLog::setSink(
      [&](engine::LogLevel, std::string_view, std::string_view text) { logged.emplace_back(text); });
  // The return type is spelled out because a body that only throws would deduce void.
  const auto failing = engine::AudioClip::deferred("broken", 1, 48000, 100, []() -> std::vector<float> {
    throw std::runtime_error("renders silence");
  });
  failing->prepare();
  EXPECT_EQ(failing->renderError(), "renders silence");
  for (int i = 0; i < 100; ++i) ASSERT_EQ(failing->data()[i], 0.0f);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], "AudioClip \"broken\" plays as silence: renders silence");

  const auto shortOne = engine::AudioClip::deferred("short", 2, 48000, 4, [] { return std::vector<float>{1, 1, 1}; });
  // data() renders without a prepare() before it. 4 stereo frames need 8 floats; the 3 given are
  // kept and 5 zeros fill the rest.
  const float* d = shortOne->data();
  EXPECT_EQ(std::vector<float>(d, d + 8), (std::vector<float>{1, 1, 1, 0, 0, 0, 0, 0}));
  engine::PlatformLog::setSink(previous);
}

// Clips waiting their turn are made in order, a bounded amount of sound per frame, whether or
// not anything is heard; a clip made meanwhile (heard early) is passed over.
TEST(DeferredClip, PrepareLaterMakesABoundedAmountEachFrameInOrderWhileSomethingListens) {
  AudioWorld w;
  constexpr std::int64_t kBudget = engine::AudioSystem::kPreparedFramesPerFrame;
  int renders[4] = {};
  std::shared_ptr<const engine::AudioClip> clips[4];
  for (int i = 0; i < 4; ++i) {
    // One clip stays under the budget and two go just past it, so a frame that starts the second
    // still finishes it whole and leaves the rest for the next.
    clips[i] = engine::AudioClip::deferred("c", 1, 48000, kBudget / 2 + 1, [&renders, i] {
      ++renders[i];
      return std::vector<float>(kBudget / 2 + 1, 0.25f);
    });
    w.audio.prepareLater(clips[i]);
  }
  // Made out of turn: the queue must skip it, so the second listening frame reaches clip 3 and no
  // counter goes to 2.
  clips[2]->prepare();
  w.frames(3);
  EXPECT_FALSE(clips[0]->ready()) << "nothing listens: nothing is made";
  w.record();
  w.frames(1);
  EXPECT_TRUE(clips[0]->ready() && clips[1]->ready()) << "two halves of the budget (each a little over)";
  EXPECT_FALSE(clips[3]->ready());
  EXPECT_TRUE(w.audio.preparing());
  w.frames(1);
  EXPECT_TRUE(clips[3]->ready());
  EXPECT_FALSE(w.audio.preparing());
  for (int r : renders) EXPECT_EQ(r, 1);
}

}  // namespace
